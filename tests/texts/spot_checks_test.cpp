// Texts copied character for character from the translators' tables.
#include <gtest/gtest.h>

#include <QString>
#include <functional>
#include <vector>

#include "all_texts.h"
#include "app/ambrel_locale.h"
#include "app/shell_strings.h"
#include "l10n/app_strings.h"

namespace {

using namespace Qt::StringLiterals;
using ambrel::AmbrelLocale;
using pelmaro::AppStrings;
using texts_test::codeOf;

struct ScannerCase {
  AmbrelLocale locale;
  const char* member;
  std::function<QString(const AppStrings&)> read;
  QString expected;
};

// Reads the code count of an image that holds `n` codes.
std::function<QString(const AppStrings&)> codeCountOf(int n) {
  return [n](const AppStrings& s) { return s.codeCount(n); };
}

TEST(SpotChecks, ScannerTexts) {
  const std::vector<ScannerCase> cases{
      {AmbrelLocale::en, "addFiles", &AppStrings::addFiles, u"Add images\u2026"_s},
      {AmbrelLocale::en, "infoText", &AppStrings::infoText,
       u"Reads QR codes and other barcodes from images (PNG, JPEG, WebP, TIFF, BMP, GIF and more) "
       "and PDF documents, all on this computer: no camera, no network, nothing sent anywhere."_s},
      {AmbrelLocale::en, "idleSubtitle", &AppStrings::idleSubtitle,
       u"Screenshots, photos, downloaded images \u2014 decoding runs entirely offline on this PC."_s},
      {AmbrelLocale::en, "statusFailed", &AppStrings::statusFailed, u"Could not be read"_s},
      {AmbrelLocale::en, "kindEmail", &AppStrings::kindEmail, u"E-mail"_s},
      {AmbrelLocale::de, "addFiles", &AppStrings::addFiles, u"Bilder hinzufügen\u2026"_s},
      {AmbrelLocale::de, "infoText", &AppStrings::infoText,
       u"Liest QR-Codes und andere Barcodes aus Bildern (PNG, JPEG, WebP, TIFF, BMP, GIF und mehr) "
       "und PDF-Dokumenten, alles auf diesem Computer: keine Kamera, kein Netzwerk, nichts wird "
       "irgendwohin gesendet."_s},
      {AmbrelLocale::de, "statusUnsupported", &AppStrings::statusUnsupported,
       u"Nicht unterstütztes Bild"_s},
      {AmbrelLocale::de, "kindUrl", &AppStrings::kindUrl, u"Link"_s},
      {AmbrelLocale::ja, "emptyFiles", &AppStrings::emptyFiles,
       u"デコードする画像または PDF ドキュメントを追加"_s},
      {AmbrelLocale::ja, "idleSubtitle", &AppStrings::idleSubtitle,
       u"スクリーンショット、写真、ダウンロードした画像に対応。デコードはすべてこの PC "
       "上でオフラインで実行されます。"_s},
      {AmbrelLocale::ja, "statusNoQr", &AppStrings::statusNoQr, u"QR コードが見つかりません"_s},
      {AmbrelLocale::ja, "copied", &AppStrings::copied, u"コピーしました"_s},
      {AmbrelLocale::ru, "emptyFiles", &AppStrings::emptyFiles,
       u"Добавьте изображения или документы PDF"_s},
      {AmbrelLocale::ru, "idleSubtitle", &AppStrings::idleSubtitle,
       u"Скриншоты, фотографии, скачанные картинки \u2014 распознавание идёт целиком офлайн на "
       "этом ПК."_s},
      {AmbrelLocale::ru, "statusFailed", &AppStrings::statusFailed, u"Не удалось прочитать"_s},
      {AmbrelLocale::pl, "clearList", &AppStrings::clearList, u"Wyczyść listę"_s},
      {AmbrelLocale::pl, "remove", &AppStrings::remove, u"Usuń"_s},
      {AmbrelLocale::pl, "idleSubtitle", &AppStrings::idleSubtitle,
       u"Zrzuty ekranu, zdjęcia, pobrane obrazy \u2014 dekodowanie odbywa się w całości offline na "
       "tym komputerze."_s},
      {AmbrelLocale::pl, "kindWifi", &AppStrings::kindWifi, u"Wi-Fi"_s},
      {AmbrelLocale::sv, "idleSubtitle", &AppStrings::idleSubtitle,
       u"Skärmbilder, foton, nedladdade bilder \u2013 avkodningen sker helt offline på den här "
       "datorn."_s},
      {AmbrelLocale::zh, "idleSubtitle", &AppStrings::idleSubtitle,
       u"截图、照片、下载的图片\u2014\u2014解码完全在本机离线运行。"_s},
      {AmbrelLocale::zh, "infoText", &AppStrings::infoText,
       u"在本机读取图片（PNG、JPEG、WebP、TIFF、BMP、GIF 等）和 PDF "
       u"文档中的二维码及其他条码：无摄像头、"
       "无网络，不会向任何地方发送数据。"_s},
      {AmbrelLocale::de, "saveResults", &AppStrings::saveResults, u"Ergebnisse speichern\u2026"_s},
      {AmbrelLocale::de, "codeCount(1)", codeCountOf(1), u"1 Code"_s},
      {AmbrelLocale::de, "codeCount(2)", codeCountOf(2), u"2 Codes"_s},
      {AmbrelLocale::de, "codeCount(5)", codeCountOf(5), u"5 Codes"_s},
      {AmbrelLocale::de, "codeCount(21)", codeCountOf(21), u"21 Codes"_s},
      {AmbrelLocale::fr, "saveResults", &AppStrings::saveResults,
       u"Enregistrer les résultats\u2026"_s},
      {AmbrelLocale::fr, "codeCount(1)", codeCountOf(1), u"1 code"_s},
      {AmbrelLocale::fr, "codeCount(2)", codeCountOf(2), u"2 codes"_s},
      {AmbrelLocale::fr, "codeCount(5)", codeCountOf(5), u"5 codes"_s},
      {AmbrelLocale::fr, "codeCount(21)", codeCountOf(21), u"21 codes"_s},
      {AmbrelLocale::ru, "saveResults", &AppStrings::saveResults, u"Сохранить результаты\u2026"_s},
      {AmbrelLocale::ru, "codeCount(1)", codeCountOf(1), u"1 код"_s},
      {AmbrelLocale::ru, "codeCount(2)", codeCountOf(2), u"2 кода"_s},
      {AmbrelLocale::ru, "codeCount(5)", codeCountOf(5), u"5 кодов"_s},
      {AmbrelLocale::ru, "codeCount(21)", codeCountOf(21), u"21 код"_s},
      {AmbrelLocale::ja, "saveResults", &AppStrings::saveResults, u"結果を保存\u2026"_s},
      {AmbrelLocale::ja, "codeCount(1)", codeCountOf(1), u"1 個のコード"_s},
      {AmbrelLocale::ja, "codeCount(2)", codeCountOf(2), u"2 個のコード"_s},
      {AmbrelLocale::ja, "codeCount(5)", codeCountOf(5), u"5 個のコード"_s},
      {AmbrelLocale::ja, "codeCount(21)", codeCountOf(21), u"21 個のコード"_s},
  };
  for (const ScannerCase& c : cases) {
    EXPECT_EQ(c.read(pelmaro::appStringsFor(c.locale)), c.expected)
        << codeOf(c.locale) << " " << c.member;
  }
}

TEST(SpotChecks, ShellTexts) {
  const auto en = ambrel::ambrelShellStringsFor(AmbrelLocale::en, u"example.com"_s);
  EXPECT_EQ(en, (ambrel::AmbrelShellStrings{
                    .switchToDark = u"Switch to dark"_s,
                    .switchToSystem = u"Switch to system"_s,
                    .switchToLight = u"Switch to light"_s,
                    .interfaceLanguage = u"Interface language"_s,
                    .aboutLabel = u"About"_s,
                    .freeNotice = u""_s,
                    .tagline = u"utilities for your PC"_s,
                    .feedbackLabel = u"Feedback on example.com"_s,
                }));

  const auto de = ambrel::ambrelShellStringsFor(AmbrelLocale::de, u"example.com"_s);
  EXPECT_EQ(de.switchToSystem, u"Systemdesign"_s);
  EXPECT_EQ(de.switchToDark, u"Zum dunklen Design wechseln"_s);
  EXPECT_EQ(de.aboutLabel, u"Über"_s);
  EXPECT_EQ(de.freeNotice, u"Dieses Werkzeug ist kostenlos \u2014 nutzen und weitergeben."_s);

  const auto ja = ambrel::ambrelShellStringsFor(AmbrelLocale::ja, u"example.com"_s);
  EXPECT_EQ(ja.interfaceLanguage, u"インターフェース言語"_s);
  EXPECT_EQ(ja.freeNotice, u"このツールは無料です。ぜひ使って共有してください。"_s);
  EXPECT_EQ(ja.tagline, u"PCのためのツール"_s);

  const auto ru = ambrel::ambrelShellStringsFor(AmbrelLocale::ru, u"example.com"_s);
  EXPECT_EQ(ru.switchToDark, u"Включить тёмную тему"_s);
  EXPECT_EQ(ru.freeNotice, u"Эта утилита бесплатна \u2014 пользуйтесь и делитесь."_s);

  const auto pl = ambrel::ambrelShellStringsFor(AmbrelLocale::pl, u"example.com"_s);
  EXPECT_EQ(pl.switchToLight, u"Przełącz na jasny motyw"_s);
  EXPECT_EQ(pl.tagline, u"narzędzia dla Twojego komputera"_s);

  EXPECT_EQ(ambrel::ambrelShellStringsFor(AmbrelLocale::es, u"example.com"_s).freeNotice,
            u"Esta utilidad es gratuita: úsala y compártela."_s);
  EXPECT_EQ(ambrel::ambrelShellStringsFor(AmbrelLocale::zh, u"example.com"_s).freeNotice,
            u"本工具免费使用，欢迎分享。"_s);
}

TEST(SpotChecks, FeedbackLabelsPlaceTheHostName) {
  const QString host = u"tools.example.org"_s;
  const std::vector<std::pair<AmbrelLocale, QString>> cases{
      {AmbrelLocale::en, u"Feedback on tools.example.org"_s},
      {AmbrelLocale::de, u"Feedback auf tools.example.org"_s},
      {AmbrelLocale::ru, u"Обратная связь на tools.example.org"_s},
      {AmbrelLocale::pl, u"Opinie na tools.example.org"_s},
      {AmbrelLocale::sv, u"Återkoppling på tools.example.org"_s},
      {AmbrelLocale::tr, u"tools.example.org üzerinden geri bildirim"_s},
      {AmbrelLocale::zh, u"在 tools.example.org 上反馈"_s},
      {AmbrelLocale::ja, u"tools.example.org でフィードバック"_s},
      {AmbrelLocale::ko, u"tools.example.org에서 피드백"_s},
  };
  for (const auto& [locale, expected] : cases) {
    EXPECT_EQ(ambrel::ambrelShellStringsFor(locale, host).feedbackLabel, expected)
        << codeOf(locale);
  }
}

TEST(SpotChecks, WebsiteHostDropsSchemeAndSeparator) {
  EXPECT_EQ(ambrel::ambrelWebsiteHost(u"https://example.com"_s), u"example.com"_s);
  EXPECT_EQ(ambrel::ambrelWebsiteHost(u"https://tools.example.org/"_s), u"tools.example.org"_s);
  EXPECT_EQ(ambrel::ambrelWebsiteHost(u"example.com"_s), u"example.com"_s);
}

}  // namespace
