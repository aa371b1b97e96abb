// The home screen's texts in Turkish.
#include "l10n/app_strings_languages.h"
#include "l10n/plural_rules.h"

namespace pelmaro {
namespace {

// Each text stays whole on one line, as the translators wrote it.
// clang-format off
class AppStringsTr final : public AppStrings {
 public:
  QString filesHeader() const override { return QStringLiteral("Görseller"); }
  QString addFiles() const override { return QStringLiteral("Görsel ekle…"); }
  QString addFolder() const override { return QStringLiteral("Klasör ekle…"); }
  QString stopListing() const override { return QStringLiteral("Durdur"); }
  QString paste() const override { return QStringLiteral("Görsel veya dosya yapıştır"); }
  QString capture() const override { return QStringLiteral("Ekranın bir bölgesini yakala…"); }
  QString captureUnavailable() const override { return QStringLiteral("Ekran görüntüsü alma bu masaüstünde kullanılamıyor"); }
  QString clearList() const override { return QStringLiteral("Listeyi temizle"); }
  QString emptyFiles() const override { return QStringLiteral("Çözmek için görsel veya PDF belgesi ekleyin"); }
  QString remove() const override { return QStringLiteral("Kaldır"); }
  QString infoText() const override { return QStringLiteral("QR kodları ve diğer barkodları görsellerden (PNG, JPEG, WebP, TIFF, BMP, GIF ve diğerleri) ve PDF belgelerinden tamamen bu bilgisayarda okur: kamera yok, ağ yok, hiçbir şey hiçbir yere gönderilmez."); }
  QString scanButton(int n) const override {
    return plural::digits(n) + QStringLiteral(" dosyayı çöz");
  }
  QString idleTitle() const override { return QStringLiteral("QR kodlarını görsel dosyalarından okuyun"); }
  QString idleSubtitle() const override { return QStringLiteral("Ekran görüntüleri, fotoğraflar, indirilen görseller — çözme işlemi tamamen çevrimdışı olarak bu bilgisayarda çalışır."); }
  QString filesLine(int n) const override {
    return plural::digits(n) + QStringLiteral(" dosya");
  }
  QString kindUrl() const override { return QStringLiteral("Bağlantı"); }
  QString kindWifi() const override { return QStringLiteral("Wi-Fi"); }
  QString kindEmail() const override { return QStringLiteral("E-posta"); }
  QString kindPhone() const override { return QStringLiteral("Telefon"); }
  QString kindText() const override { return QStringLiteral("Metin"); }
  QString kindContact() const override { return QStringLiteral("Kişi"); }
  QString kindEvent() const override { return QStringLiteral("Etkinlik"); }
  QString kindLocation() const override { return QStringLiteral("Konum"); }
  QString kindSms() const override { return QStringLiteral("SMS"); }
  QString kindOtp() const override { return QStringLiteral("Tek kullanımlık şifre"); }
  QString kindPayment() const override { return QStringLiteral("Ödeme"); }
  QString kindProduct() const override { return QStringLiteral("Ürün"); }
  QString kindGs1() const override { return QStringLiteral("GS1"); }
  QString kindBoardingPass() const override { return QStringLiteral("Biniş kartı"); }
  QString statusNoQr() const override { return QStringLiteral("QR kodu bulunamadı"); }
  QString scanAllAgain() const override { return QStringLiteral("Shift+tıklama: tümünü yeniden çöz"); }
  QString statusNotRead() const override { return QStringLiteral("Okunmadı"); }
  QString progressCount(int done, int total) const override {
    return plural::digits(done) + QStringLiteral(" / ") + plural::digits(total);
  }
  QString statusUnsupported() const override { return QStringLiteral("Desteklenmeyen görsel"); }
  QString statusFailed() const override { return QStringLiteral("Okunamadı"); }
  QString copyText() const override { return QStringLiteral("Çözülen metni kopyala"); }
  QString copied() const override { return QStringLiteral("Kopyalandı"); }
  QString listNotSaved() const override { return QStringLiteral("Görsel listesi kaydedilemedi"); }
  QString copyAll() const override { return QStringLiteral("Tümünü kopyala"); }
  QString saveResults() const override { return QStringLiteral("Sonuçları kaydet…"); }
  QString csvFiles() const override { return QStringLiteral("CSV dosyaları"); }
  QString jsonFiles() const override { return QStringLiteral("JSON dosyaları"); }
  QString pasteFailed() const override { return QStringLiteral("Yapıştırılan görsel kaydedilemedi"); }
  QString nothingToPaste() const override { return QStringLiteral("Panoda eklenecek bir görüntü veya dosya yok"); }
  QString alreadyListed() const override { return QStringLiteral("Zaten listede"); }
  QString captureFailed() const override { return QStringLiteral("Ekran görüntüsü alınamadı"); }
  QString captureNotSaved() const override { return QStringLiteral("Yakalanan görsel kaydedilemedi"); }
  QString statusLocked() const override { return QStringLiteral("Parola korumalı PDF"); }
  QString statusBroken() const override { return QStringLiteral("Bozuk PDF"); }
  QString statusPdfUnavailable() const override {
    return QStringLiteral("PDF belgeleri bu sistemde okunamaz");
  }
  QString statusTooLong() const override { return QStringLiteral("Okuma çok uzun sürdü"); }
  QString failureMissing() const override { return QStringLiteral("Dosya yok ya da açılabilen bir dosya değil."); }
  QString failureTooLarge() const override { return QStringLiteral("Dosya okunamayacak kadar büyük."); }
  QString failureOutOfMemory() const override { return QStringLiteral("Dosyayı okumak için yeterli bellek yoktu."); }
  QString failurePathTooLong() const override { return QStringLiteral("Dosyanın yolu, sistemin açabileceğinden uzun."); }
  QString otherBarcodes() const override { return QStringLiteral("Diğer barkodları da oku"); }
  QString statusNoCode() const override { return QStringLiteral("Kod bulunamadı"); }
  QString emptyFilesAnyCode() const override { return QStringLiteral("Çözmek için QR kod veya barkod görselleri ekleyin"); }
  QString idleTitleAnyCode() const override { return QStringLiteral("QR kodlarını ve barkodları görsel dosyalarından okuyun"); }
  QString allSupportedFiles() const override { return QStringLiteral("Desteklenen tüm dosyalar"); }
  QString allFiles() const override { return QStringLiteral("Tüm dosyalar"); }
  QString imageFiles() const override { return QStringLiteral("Görseller"); }
  QString pdfFiles() const override { return QStringLiteral("PDF belgeleri"); }
  QString resultsSavedTo(const QString& fileName) const override { return QStringLiteral("Sonuçlar %1 dosyasına kaydedildi").arg(fileName); }
  QString resultsNotSavedBecause(const QString& reason) const override { return QStringLiteral("Sonuçlar kaydedilemedi: %1").arg(reason); }
  QString showInFolder() const override { return QStringLiteral("Klasörde göster"); }
  QString undo() const override { return QStringLiteral("Geri al"); }
  QString fileRemoved() const override { return QStringLiteral("Görsel listeden kaldırıldı"); }
  QString listCleared() const override { return QStringLiteral("Liste temizlendi"); }
  QString linkNotOpened() const override { return QStringLiteral("Bağlantı açılamadı"); }
  QString dialogUnavailable() const override { return QStringLiteral("Dosya iletişim kutusu açılamadı"); }
  QString replaceQuestion(const QString& fileName) const override { return QStringLiteral("%1 zaten var. Değiştirmek istiyor musunuz?").arg(fileName); }
  QString replace() const override { return QStringLiteral("Değiştir"); }
  QString cancel() const override { return QStringLiteral("İptal"); }
  QString secretNotShown() const override { return QStringLiteral("Gizli bilgi panoda, burada gösterilmiyor"); }
  QString showWindow() const override { return QStringLiteral("Göster"); }
  QString captureShortcutTaken(const QString& keys) const override { return QStringLiteral("%1 yakalama için kullanılamıyor: başka bir program kullanıyor").arg(keys); }
  QString settingsItem() const override { return QStringLiteral("Ayarlar…"); }
  QString settingsTitle() const override { return QStringLiteral("Ayarlar"); }
  QString captureShortcut() const override { return QStringLiteral("Yakalama kısayolu"); }
  QString captureShortcutHelp() const override { return QStringLiteral("Pencere simge durumuna küçültülmüşken bile her yerden ekran yakalamayı başlatır."); }
  QString captureShortcutUnavailable() const override { return QStringLiteral("Bu masaüstü, programların kısayol almasına izin vermiyor. Masaüstünün klavye ayarlarında “pelmaro --capture” komutunu bir tuş kombinasyonuna atayın."); }
  QString pressNewShortcut() const override { return QStringLiteral("Yeni tuşlara basın…"); }
  QString changeShortcut() const override { return QStringLiteral("Değiştir"); }
  QString shortcutNeedsModifier() const override { return QStringLiteral("Kısayol için Ctrl, Alt veya Windows tuşu ile bir tuş daha gerekir"); }
  QString copyAutomatically() const override { return QStringLiteral("Yakalanan görselden okunan kodu panoya kopyala"); }
  QString keepInTray() const override { return QStringLiteral("Pencere kapatıldığında bildirim alanında çalışmaya devam et"); }
  QString startWithSystem() const override { return QStringLiteral("Sistemle birlikte bildirim alanında başlat"); }
  QString showWindowItem() const override { return QStringLiteral("Pencereyi göster"); }
  QString quitItem() const override { return QStringLiteral("Çıkış"); }
  QString closeDialog() const override { return QStringLiteral("Kapat"); }
  QString pageNumber(int page) const override {
    return QStringLiteral("Sayfa %1").arg(page);
  }
  QString codeCount(int n) const override {
    return plural::digits(n) + QStringLiteral(" kod");
  }
};
// clang-format on

}  // namespace

const AppStrings& appStringsTr() {
  static const AppStringsTr strings;
  return strings;
}

}  // namespace pelmaro
