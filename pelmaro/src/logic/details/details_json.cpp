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
  if (type == QLatin1String("gs1")) return key == QLatin1String("ai");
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
  // Types that list several records, each opened by the same key: an OTP
  // export's accounts and a boarding pass's legs.
  const char* group = nullptr;
  QLatin1String opener;
  if (details.type == QLatin1String("otp-migration")) {
    group = "accounts";
    opener = QLatin1String("otpType");
  } else if (details.type == QLatin1String("boarding-pass")) {
    group = "legs";
    opener = QLatin1String("origin");
  }
  nlohmann::ordered_json* record = nullptr;
  for (const PayloadField& field : details.fields) {
    const std::string key = field.key.toStdString();
    const std::string value = field.value.toStdString();
    if (group != nullptr && field.key == opener) {
      if (!fields.contains(group)) fields[group] = nlohmann::ordered_json::array();
      fields[group].push_back(nlohmann::ordered_json::object());
      record = &fields[group].back();
    }
    if (record != nullptr) {
      (*record)[key] = value;
    } else {
      put(fields, key, value, isRepeatable(details.type, field.key));
    }
  }
  return {{"type", details.type.toStdString()}, {"fields", std::move(fields)}};
}

}  // namespace pelmaro
