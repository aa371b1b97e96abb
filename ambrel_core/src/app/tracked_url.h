#pragma once

#include <QString>
#include <QStringView>

namespace ambrel {

// A value as a URL query component: UTF-8 bytes percent-encoded, letters,
// digits and - . _ ~ kept, a space written as +.
QString ambrelQueryComponent(QStringView value);

// The address with the campaign parameters for the app `id` and `version`
// appended: utm_source=id, utm_medium=medium, utm_campaign=v<version>.
QString ambrelTrackedUrl(QStringView url, QStringView medium, QStringView id, QStringView version);

// The feedback page of the website for a language code: /feedback/ for
// English, /<code>/feedback/ for the others. Trailing slashes of the website
// are dropped first.
QString ambrelFeedbackUrl(QStringView website, QStringView localeCode);

}  // namespace ambrel
