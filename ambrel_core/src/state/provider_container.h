#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "state/provider.h"

namespace ambrel {

// Owns the value of every provider for one run. A value is made on its first
// read (or given up front as an override) and kept until the container dies;
// values are destroyed in the reverse order of their creation, so a notifier
// never outlives what it was built from.
class ProviderContainer {
 public:
  ProviderContainer() = default;
  ProviderContainer(const ProviderContainer&) = delete;
  ProviderContainer& operator=(const ProviderContainer&) = delete;
  ~ProviderContainer() {
    values_.clear();
    while (!order_.empty()) order_.pop_back();
  }

  // Replaces the provider's factory with a fixed value. Must happen before the
  // provider is first read.
  template <class T>
  void overrideWith(const Provider<T>& provider, std::shared_ptr<T> value) {
    store(&provider, std::move(value));
  }

  template <class T>
  T& read(const Provider<T>& provider) {
    return *readShared(provider);
  }

  template <class T>
  std::shared_ptr<T> readShared(const Provider<T>& provider) {
    if (auto it = values_.find(&provider); it != values_.end()) {
      return std::static_pointer_cast<T>(it->second);
    }
    auto value = provider.create(*this);
    store(&provider, value);
    return value;
  }

 private:
  void store(const void* key, std::shared_ptr<void> value) {
    values_[key] = value;
    order_.push_back(std::move(value));
  }

  std::unordered_map<const void*, std::shared_ptr<void>> values_;
  std::vector<std::shared_ptr<void>> order_;
};

}  // namespace ambrel
