#include "app/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QQmlEngine>

namespace ambrel {

QtTranslations::~QtTranslations() { removeAll(); }

QString QtTranslations::directory() {
  const QString overridden = qEnvironmentVariable("AMBREL_QT_TRANSLATIONS_DIR");
  return overridden.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : overridden;
}

void QtTranslations::removeAll() {
  for (auto& translator : installed_) QCoreApplication::removeTranslator(translator.get());
  installed_.clear();
}

QStringList QtTranslations::apply(AmbrelLocale locale, QQmlEngine* engine) {
  removeAll();
  const QLocale qlocale(QString::fromUtf8(localeName(locale).data(),
                                          static_cast<qsizetype>(localeName(locale).size())));
  QLocale::setDefault(qlocale);
  QStringList loaded;
  if (locale != AmbrelLocale::en) {
    for (const char* catalogue : {"qtbase", "qtdeclarative"}) {
      auto translator = std::make_unique<QTranslator>();
      if (translator->load(qlocale, QLatin1String(catalogue), QStringLiteral("_"), directory())) {
        QCoreApplication::installTranslator(translator.get());
        loaded.append(QLatin1String(catalogue));
        installed_.push_back(std::move(translator));
      }
    }
  }
  if (engine != nullptr) engine->retranslate();
  return loaded;
}

}  // namespace ambrel
