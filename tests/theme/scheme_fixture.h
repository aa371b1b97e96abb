#pragma once

#include <fstream>
#include <string>

#include <QColor>
#include <QString>
#include <nlohmann/json.hpp>

#include "ui/theme/color_utils.h"

namespace ambrel::test {

// The reference scheme is read once; a missing or broken file fails loudly in every test.
inline const nlohmann::json& schemeFixture() {
  static const nlohmann::json fixture = [] {
    std::ifstream in(AMBREL_M3_SCHEME_FIXTURE);
    return nlohmann::json::parse(in);
  }();
  return fixture;
}

// "#RRGGBB", upper case, as the fixture writes colours.
inline std::string hexOf(Argb argb) {
  return QColor::fromRgba(argb).name(QColor::HexRgb).toUpper().toStdString();
}

inline std::string hexOf(const QColor& color) {
  return color.name(QColor::HexRgb).toUpper().toStdString();
}

}  // namespace ambrel::test
