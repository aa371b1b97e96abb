#pragma once

#include <QList>
#include <QString>

namespace pelmaro {

// A QR code holds at most 7,089 characters; a text far larger did not come
// from one, and no reader of its details should spend time on it.
constexpr qsizetype kMaxPayloadSize = 64 * 1024;

// One labelled value read out of a decoded text. `key` is a stable camelCase
// identifier: the command-line tool prints it as a JSON key and the UI maps it
// to a translated label, so a key once published never changes its meaning.
// `secret` marks values the UI hides until asked and that logs must not show.
struct PayloadField {
  QString key;
  QString value;
  bool secret = false;

  friend bool operator==(const PayloadField&, const PayloadField&) = default;
};

// What a decoded text holds, as ordered fields. Built once by payloadDetailsOf
// and then only read. Empty values are left out rather than given as "", so a
// missing key means "not in the code". Keys marked (repeatable) may appear
// several times, in the order the code lists them.
//
// type "wifi"
//   ssid, security (as given: WPA, WEP, SAE, WPA2-EAP, nopass ...),
//   password (secret), hidden ("true", only when set), eapMethod, identity,
//   anonymousIdentity, phase2Method
// type "contact" (MECARD: and vCard 2.1/3.0/4.0)
//   name, organisation, title, phone (repeatable), email (repeatable),
//   address (repeatable, parts joined with ", "), url (repeatable), birthday,
//   note
// type "event" (the first VEVENT, alone or inside a VCALENDAR)
//   summary, start, end, location, description. Times are ISO 8601:
//   "2026-12-15", "2026-12-15T09:30:00", "2026-12-15T09:30:00Z"; a local time
//   with a zone name gets it appended in brackets:
//   "2026-12-15T09:30:00 [Europe/Berlin]". A time that does not parse is
//   given as written.
// type "geo"
//   latitude, longitude, altitude, query (all as written, query decoded)
// type "sms"
//   number (repeatable), body
// type "email" (mailto: and MATMSG:)
//   to (repeatable), cc (repeatable), bcc (repeatable), subject, body
// type "phone"
//   number (as written, separators kept)
// type "otp" (otpauth://)
//   otpType ("totp" or "hotp"), issuer, account, secret (secret; base32,
//   upper case, no padding), algorithm (SHA1, SHA256, SHA512), digits,
//   period (totp only) or counter (hotp only). Defaults SHA1, 6 and 30 are
//   filled in when the code leaves them out.
// type "otp-migration" (otpauth-migration://, Google Authenticator export)
//   batchNumber and batchCount (1-based, only when the export spans several
//   codes), then per account the same keys as "otp" in the same order:
//   otpType, issuer, account, secret (secret), algorithm, digits,
//   period or counter. Every account starts with otpType, so a reader splits
//   the accounts there. Exports only ever use 30 s periods, so period is 30.
// type "payment-epc" (EPC QR / GiroCode)
//   bic, name, iban (compact, upper case), amount ("12.50"), currency ("EUR"),
//   purpose, reference, text, information
// type "payment-swiss" (Swiss QR-bill)
//   iban (compact), creditorName, creditorAddress, amount ("1949.75"),
//   currency, debtorName, debtorAddress, referenceType (QRR, SCOR, NON),
//   reference, message, billingInformation,
//   alternativeProcedure (repeatable)
// type "url"
//   url
// type "text"
//   no fields: the text itself is the content.
//
// Types that only codeDetailsOf gives, by the symbol's format:
// type "product" (EAN-13, EAN-8, UPC-A, UPC-E with a right check digit)
//   gtin (in the groups printed under the bars: "4 006381 333931",
//   "9638 5074", "0 36000 29145 2", "0 425261 4"), checkDigit (the last
//   digit), addOn (the 2- or 5-digit add-on), prefix (the area of the GS1
//   office that handed out the prefix, in English: "Germany", "Bookland
//   (ISBN)"; EAN-13 and UPC-A only, and only for the prefixes the reader
//   knows), isbn (the 13 digits, for 978 and 979 outside the music block
//   979-0)
// type "gs1" (GS1 element strings, in the symbol's or the bracketed form)
//   in the code's order: sscc (00), gtin (01), content (02), batch (10),
//   productionDate (11), packagingDate (13), bestBefore (15), sellBy (16),
//   expiry (17), variant (20), serial (21), quantity (30, 37; leading zeros
//   dropped), netWeightKg (310n), netVolumeL (315n), price (392n),
//   priceWithCurrency (393n: "978 12.50", the ISO 4217 numeric code and the
//   amount), orderNumber (400), shipTo (410), countryOfOrigin (422, ISO 3166
//   numeric), url (8200), and ai (repeatable) for every other identifier, as
//   "(AI) value" with the value as written: "(240) ABC-1". Numbers with a
//   check digit (sscc, gtin, content, shipTo) are plain digits: where the
//   company prefix ends is not in the code. Dates are ISO, "2025-06-30"; a
//   code's day 00 is the month's last day. Measures and prices get their
//   decimal point: "310300125" gives netWeightKg "0.125".
// type "boarding-pass" (IATA bar-coded boarding pass)
//   passenger ("SURNAME/GIVEN"), bookingReference (the first leg's), then
//   per leg: origin, destination (airport codes), carrier, flight (carrier
//   and number with a space, zeros dropped: "AC 834"), date (the pass holds
//   no year: "--11-22" in ISO form, day reckoned in the current year), cabin
//   (its one-letter code), seat ("1A"), sequence (check-in number), and a
//   bookingReference of its own after a later leg booked under another one.
//   Every leg starts with origin, so a reader splits the legs there.
//
// Addresses join their non-empty parts with ", ", e.g.
// "Musterstrasse 1, 8000 Zürich, CH".
struct PayloadDetails {
  QString type;
  QList<PayloadField> fields;

  friend bool operator==(const PayloadDetails&, const PayloadDetails&) = default;
};

// Reads a decoded text as a QR code holds it (codeDetailsOf reads other
// symbols by their format). Leading white space and a byte-order mark are skipped
// and prefixes are matched without regard to case. Never throws: anything
// malformed, truncated or larger than 64 KiB comes back as {"text", {}}.
PayloadDetails payloadDetailsOf(const QString& text);

}  // namespace pelmaro
