#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "app/ambrel_locale.h"
#include "app/locale_controller.h"
#include "state/provider.h"
#include "state/provider_container.h"

namespace ambrel {

// The signal half of TextSet: moc cannot see into a template.
class TextSetSignals : public QObject {
  Q_OBJECT
 signals:
  void changed();
};

// One text set (a record of texts, or a pointer to a constant set) in the
// interface language in force. It follows the language controller and swaps the
// whole set at once, emitting changed() only when the language really changes.
template <typename Set>
class TextSet final : public TextSetSignals {
 public:
  using Lookup = std::function<Set(AmbrelLocale)>;

  TextSet(AmbrelLocaleController& locale, Lookup lookup)
      : locale_(locale.state()), lookup_(std::move(lookup)), value_(lookup_(locale_)) {
    connect(&locale, &AmbrelLocaleController::localeChanged, this,
            [this, controller = &locale] { setLocale(controller->state()); });
  }

  const Set& value() const { return value_; }
  AmbrelLocale locale() const { return locale_; }

  void setLocale(AmbrelLocale locale) {
    if (locale == locale_) return;
    locale_ = locale;
    value_ = lookup_(locale);
    emit changed();
  }

 private:
  AmbrelLocale locale_;
  Lookup lookup_;
  Set value_;
};

// A provider of a TextSet. `lookupIn` is asked once, with the container, for
// the function that gives the set of a language (it may read other providers,
// such as the AppSpec). The language controller is made first, so the
// container destroys it last and the set never sees a dangling controller.
template <typename Set>
Provider<TextSet<Set>> textSetProvider(
    std::string name, std::function<typename TextSet<Set>::Lookup(ProviderContainer&)> lookupIn) {
  return Provider<TextSet<Set>>(std::move(name), [lookupIn](ProviderContainer& container) {
    auto lookup = lookupIn(container);
    return std::make_shared<TextSet<Set>>(*container.readShared(ambrelLocaleProvider),
                                          std::move(lookup));
  });
}

}  // namespace ambrel
