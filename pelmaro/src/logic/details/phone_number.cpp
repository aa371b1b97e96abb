#include "logic/details/phone_number.h"

namespace pelmaro::details {

bool isPlausiblePhoneNumber(QStringView number) {
  bool digit = false;
  for (QChar c : number) {
    if (c.category() == QChar::Other_Control) return false;
    if (c >= u'0' && c <= u'9') digit = true;
  }
  return digit && number.size() <= 64;
}

}  // namespace pelmaro::details
