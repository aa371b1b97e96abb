#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QFont>
#include <QObject>
#include <QString>

#include "ui/theme/ambrel_theme_data.h"

class QQmlEngine;
class QJSEngine;

namespace ambrel {

// The theme that the frame's components draw with, one per QML engine: the
// colour roles and metrics of the light or dark scheme in force, the icon font
// and the factor by which the user's system font enlarges text. The app root
// decides which brightness is in force; the components only read `colors`.
class AmbrelStyle : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  Q_PROPERTY(bool dark READ dark NOTIFY changed)
  Q_PROPERTY(ambrel::AmbrelThemeData colors READ colors NOTIFY changed)
  Q_PROPERTY(QString iconFamily READ iconFamily CONSTANT)
  // Every text size of the interface is multiplied by this (see ambrelTextScale).
  Q_PROPERTY(qreal textScale READ textScale NOTIFY textScaleChanged)

 public:
  // The engine's instance, made on first use and owned by the engine. (Not
  // default-constructible, so QML also goes through create().)
  static AmbrelStyle& of(QQmlEngine& engine);
  static AmbrelStyle* create(QQmlEngine* engine, QJSEngine*);

  // Registers the embedded Material Icons font once per process and returns
  // its family name (empty when the font could not be loaded).
  static QString loadIconFont();

  bool dark() const { return dark_; }
  void setDark(bool dark);
  const AmbrelThemeData& colors() const { return colors_; }
  QString iconFamily() const { return iconFamily_; }
  qreal textScale() const { return textScale_; }

  Q_INVOKABLE QString sectionTitle(const QString& title) const;
  // The platform's own way of writing a key sequence, for tooltips: of a
  // portable text such as "Ctrl+Enter", or of the platform's first binding
  // of a QKeySequence::StandardKey named as in C++ ("Open" gives "Ctrl+O" on
  // Windows and Linux). Empty for a name that is no standard key.
  Q_INVOKABLE QString shortcutText(const QString& portable) const;
  Q_INVOKABLE QString standardShortcutText(const QString& standardKey) const;

 signals:
  void changed();
  void textScaleChanged();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  explicit AmbrelStyle(QQmlEngine& engine);
  void updateTextScale();

  bool dark_ = false;
  qreal textScale_ = 1.0;
  AmbrelThemeData colors_;
  QString iconFamily_;
};

// How much larger than the stock size the user wants text, from the system
// font in pixels: its size over the 12 px that the usual 9 pt default makes at
// 96 dpi (Windows, Qt's own Unix theme). A larger system font (Windows' "make
// text bigger", a desktop's font size) gives a factor above 1; it is never
// below 1, because the layout's sizes are the smallest that stay readable,
// and never above 2, beyond which the fixed-width panel cannot hold a line.
qreal ambrelTextScale(const QFont& systemFont, qreal logicalDpi);

}  // namespace ambrel
