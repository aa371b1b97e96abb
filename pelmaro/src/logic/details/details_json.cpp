#include "logic/details/details_json.h"

#include <QSet>

namespace pelmaro {
namespace {

bool isRepeatable(const QString& type, const QString& key) {
  static const QSet<QString> contact{QStringLiteral("phone"), QStringLiteral("email"),
                                     QStringLiteral("address"), QStringLiteral("url")};
  static const QSet<QString> email{QStringLiteral("to"), QStringLiteral("cc"),
                                   QStringLiteral("bcc")};
  if (type == QLatin1String("contact")) return contact.contains(key);
  if (type == QLatin1String("email")) return email.contains(key);
  if (type == QLatin1String("sms")) return key == QLatin1String("number");
  if (type == QLatin1String("payment-swiss")) return key == QLatin1String("alternativeProcedure");
  return false;
}

void put(nlohmann::ordered_json& object, const std::string& key, const std::string& value,
         bool repeatable) {
  if (!repeatable) {
    object[key] = value;
    return;
  }
  if (!object.contains(key)) object[key] = nlohmann::ordered_json::array();
  object[key].push_back(value);
}

}  // namespace

nlohmann::ordered_json detailsJson(const PayloadDetails& details) {
  nlohmann::ordered_json fields = nlohmann::ordered_json::object();
  const bool migration = details.type == QLatin1String("otp-migration");
  nlohmann::ordered_json* account = nullptr;
  for (const PayloadField& field : details.fields) {
    const std::string key = field.key.toStdString();
    const std::string value = field.value.toStdString();
    if (migration && field.key == QLatin1String("otpType")) {
      if (!fields.contains("accounts")) fields["accounts"] = nlohmann::ordered_json::array();
      fields["accounts"].push_back(nlohmann::ordered_json::object());
      account = &fields["accounts"].back();
    }
    if (migration && account != nullptr) {
      (*account)[key] = value;
    } else {
      put(fields, key, value, isRepeatable(details.type, field.key));
    }
  }
  return {{"type", details.type.toStdString()}, {"fields", std::move(fields)}};
}

}  // namespace pelmaro
