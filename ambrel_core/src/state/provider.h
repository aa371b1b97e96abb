#pragma once

#include <functional>
#include <memory>
#include <string>

namespace ambrel {

class ProviderContainer;

// A provider names one piece of shared state and says how to make it. Providers
// are immutable definitions (usually namespace-scope constants); the values
// they make live in a ProviderContainer.
template <class T>
class Provider {
 public:
  using Factory = std::function<std::shared_ptr<T>(ProviderContainer&)>;

  Provider(std::string name, Factory factory)
      : name_(std::move(name)), factory_(std::move(factory)) {}

  const std::string& name() const { return name_; }
  std::shared_ptr<T> create(ProviderContainer& container) const { return factory_(container); }

 private:
  std::string name_;
  Factory factory_;
};

}  // namespace ambrel
