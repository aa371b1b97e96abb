#pragma once

#include <nlohmann/json.hpp>

#include "logic/details/payload_details.h"

namespace pelmaro {

// The details as the command-line tool and the JSON export write them:
//   {"type": "...", "fields": {...}}
// A key that a type may repeat (a contact's phone, e-mail, address and url,
// an SMS's number, an e-mail's to, cc and bcc, a bill's alternativeProcedure,
// GS1 data's ai) is always an array, so a reader need not guess; every other
// key is a string. An OTP export lists its accounts as "accounts": [{...}, ...],
// each with the keys of an "otp", and a boarding pass its flights as
// "legs": [{"origin": ..., ...}, ...] after the passenger's keys.
nlohmann::ordered_json detailsJson(const PayloadDetails& details);

}  // namespace pelmaro
