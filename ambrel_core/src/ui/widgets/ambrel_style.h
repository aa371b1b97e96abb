#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QVariantMap>

class QQmlEngine;
class QJSEngine;

namespace ambrel {

// The theme that the frame's components draw with, one per QML engine: the
// colour roles and metrics of the light or dark scheme in force, and the icon
// font. The app root decides which brightness is in force; the components only
// read `colors`.
class AmbrelStyle : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  Q_PROPERTY(bool dark READ dark NOTIFY changed)
  Q_PROPERTY(QVariantMap colors READ colors NOTIFY changed)
  Q_PROPERTY(QString iconFamily READ iconFamily CONSTANT)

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
  QVariantMap colors() const { return colors_; }
  QString iconFamily() const { return iconFamily_; }

  Q_INVOKABLE QString sectionTitle(const QString& title) const;

 signals:
  void changed();

 private:
  explicit AmbrelStyle(QQmlEngine& engine);

  bool dark_ = false;
  QVariantMap colors_;
  QString iconFamily_;
};

// Every property of the scheme gadget as a name-to-value map, so QML can read
// any role by name.
QVariantMap ambrelThemeValues(bool dark);

}  // namespace ambrel
