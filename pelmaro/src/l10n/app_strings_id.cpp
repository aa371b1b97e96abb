// The home screen's texts in Indonesian.
#include "l10n/app_strings_languages.h"
#include "l10n/plural_rules.h"

namespace pelmaro {
namespace {

// Each text stays whole on one line, as the translators wrote it.
// clang-format off
class AppStringsId final : public AppStrings {
 public:
  QString filesHeader() const override { return QStringLiteral("Gambar"); }
  QString addFiles() const override { return QStringLiteral("Tambah gambar…"); }
  QString addFolder() const override { return QStringLiteral("Tambah folder…"); }
  QString stopListing() const override { return QStringLiteral("Hentikan"); }
  QString paste() const override { return QStringLiteral("Tempel gambar atau file"); }
  QString capture() const override { return QStringLiteral("Tangkap area layar…"); }
  QString captureUnavailable() const override { return QStringLiteral("Tangkapan layar tidak tersedia di desktop ini"); }
  QString clearList() const override { return QStringLiteral("Kosongkan daftar"); }
  QString emptyFiles() const override { return QStringLiteral("Tambahkan gambar atau dokumen PDF untuk dipindai"); }
  QString remove() const override { return QStringLiteral("Hapus"); }
  QString infoText() const override { return QStringLiteral("Membaca kode QR dan kode batang lain dari gambar (PNG, JPEG, WebP, TIFF, BMP, GIF, dan lainnya) serta dokumen PDF, semuanya di komputer ini: tanpa kamera, tanpa jaringan, tidak ada yang dikirim ke mana pun."); }
  QString scanButton(int n) const override {
    return QStringLiteral("Pindai ") + plural::digits(n) + QStringLiteral(" file");
  }
  QString idleTitle() const override { return QStringLiteral("Baca kode QR dari file gambar"); }
  QString idleSubtitle() const override { return QStringLiteral("Tangkapan layar, foto, gambar yang diunduh — pemindaian berjalan sepenuhnya offline di PC ini."); }
  QString filesLine(int n) const override {
    return plural::digits(n) + QStringLiteral(" file");
  }
  QString kindUrl() const override { return QStringLiteral("Tautan"); }
  QString kindWifi() const override { return QStringLiteral("Wi-Fi"); }
  QString kindEmail() const override { return QStringLiteral("Email"); }
  QString kindPhone() const override { return QStringLiteral("Telepon"); }
  QString kindText() const override { return QStringLiteral("Teks"); }
  QString kindContact() const override { return QStringLiteral("Kontak"); }
  QString kindEvent() const override { return QStringLiteral("Acara"); }
  QString kindLocation() const override { return QStringLiteral("Lokasi"); }
  QString kindSms() const override { return QStringLiteral("SMS"); }
  QString kindOtp() const override { return QStringLiteral("OTP"); }
  QString kindPayment() const override { return QStringLiteral("Pembayaran"); }
  QString kindProduct() const override { return QStringLiteral("Produk"); }
  QString kindGs1() const override { return QStringLiteral("GS1"); }
  QString kindBoardingPass() const override { return QStringLiteral("Pas naik pesawat"); }
  QString statusNoQr() const override { return QStringLiteral("Kode QR tidak ditemukan"); }
  QString scanAllAgain() const override { return QStringLiteral("Shift+klik: pindai semua lagi"); }
  QString statusNotRead() const override { return QStringLiteral("Belum dibaca"); }
  QString progressCount(int done, int total) const override {
    return plural::digits(done) + QStringLiteral(" dari ") + plural::digits(total);
  }
  QString statusUnsupported() const override { return QStringLiteral("Gambar tidak didukung"); }
  QString statusFailed() const override { return QStringLiteral("Tidak dapat dibaca"); }
  QString copyText() const override { return QStringLiteral("Salin teks terdekode"); }
  QString copied() const override { return QStringLiteral("Disalin"); }
  QString listNotSaved() const override { return QStringLiteral("Daftar gambar tidak dapat disimpan"); }
  QString copyAll() const override { return QStringLiteral("Salin semua"); }
  QString saveResults() const override { return QStringLiteral("Simpan hasil…"); }
  QString csvFiles() const override { return QStringLiteral("File CSV"); }
  QString jsonFiles() const override { return QStringLiteral("File JSON"); }
  QString pasteFailed() const override { return QStringLiteral("Gambar yang ditempel tidak dapat disimpan"); }
  QString nothingToPaste() const override { return QStringLiteral("Papan klip tidak berisi gambar atau file untuk ditambahkan"); }
  QString alreadyListed() const override { return QStringLiteral("Sudah ada di daftar"); }
  QString captureFailed() const override { return QStringLiteral("Layar tidak dapat ditangkap"); }
  QString captureNotSaved() const override { return QStringLiteral("Gambar tangkapan layar tidak dapat disimpan"); }
  QString statusLocked() const override { return QStringLiteral("PDF dilindungi kata sandi"); }
  QString statusBroken() const override { return QStringLiteral("PDF rusak"); }
  QString statusPdfUnavailable() const override {
    return QStringLiteral("Dokumen PDF tidak dapat dibaca di sistem ini");
  }
  QString statusTooLong() const override { return QStringLiteral("Terlalu lama dibaca"); }
  QString failureMissing() const override { return QStringLiteral("Berkas tidak ada, atau bukan berkas yang dapat dibuka."); }
  QString failureTooLarge() const override { return QStringLiteral("Berkas terlalu besar untuk dibaca."); }
  QString failureOutOfMemory() const override { return QStringLiteral("Memori tidak cukup untuk membaca berkas."); }
  QString failurePathTooLong() const override { return QStringLiteral("Jalur berkas terlalu panjang untuk dibuka oleh sistem."); }
  QString otherBarcodes() const override { return QStringLiteral("Baca juga kode batang lain"); }
  QString statusNoCode() const override { return QStringLiteral("Kode tidak ditemukan"); }
  QString emptyFilesAnyCode() const override { return QStringLiteral("Tambahkan gambar kode QR atau kode batang untuk dipindai"); }
  QString idleTitleAnyCode() const override { return QStringLiteral("Baca kode QR dan kode batang dari file gambar"); }
  QString allSupportedFiles() const override { return QStringLiteral("Semua file yang didukung"); }
  QString allFiles() const override { return QStringLiteral("Semua file"); }
  QString imageFiles() const override { return QStringLiteral("Gambar"); }
  QString pdfFiles() const override { return QStringLiteral("Dokumen PDF"); }
  QString resultsSavedTo(const QString& fileName) const override { return QStringLiteral("Hasil disimpan ke %1").arg(fileName); }
  QString resultsNotSavedBecause(const QString& reason) const override { return QStringLiteral("Hasil tidak dapat disimpan: %1").arg(reason); }
  QString showInFolder() const override { return QStringLiteral("Tampilkan di folder"); }
  QString undo() const override { return QStringLiteral("Urungkan"); }
  QString fileRemoved() const override { return QStringLiteral("Gambar dihapus dari daftar"); }
  QString listCleared() const override { return QStringLiteral("Daftar dikosongkan"); }
  QString linkNotOpened() const override { return QStringLiteral("Tautan tidak dapat dibuka"); }
  QString dialogUnavailable() const override { return QStringLiteral("Dialog file tidak dapat dibuka"); }
  QString replaceQuestion(const QString& fileName) const override { return QStringLiteral("%1 sudah ada. Apakah Anda ingin menggantinya?").arg(fileName); }
  QString replace() const override { return QStringLiteral("Ganti"); }
  QString cancel() const override { return QStringLiteral("Batal"); }
  QString secretNotShown() const override { return QStringLiteral("Rahasia ada di papan klip dan tidak ditampilkan di sini"); }
  QString showWindow() const override { return QStringLiteral("Tampilkan"); }
  QString captureShortcutTaken(const QString& keys) const override { return QStringLiteral("%1 tidak dapat dipakai untuk menangkap layar: program lain memakainya").arg(keys); }
  QString settingsItem() const override { return QStringLiteral("Pengaturan…"); }
  QString settingsTitle() const override { return QStringLiteral("Pengaturan"); }
  QString captureShortcut() const override { return QStringLiteral("Pintasan tangkapan layar"); }
  QString captureShortcutHelp() const override { return QStringLiteral("Memulai tangkapan layar dari mana saja, bahkan saat jendela diminimalkan."); }
  QString captureShortcutUnavailable() const override { return QStringLiteral("Desktop ini tidak mengizinkan program memakai pintasan. Tetapkan perintah “pelmaro --capture” ke tombol di pengaturan keyboard desktop."); }
  QString pressNewShortcut() const override { return QStringLiteral("Tekan tombol baru…"); }
  QString changeShortcut() const override { return QStringLiteral("Ubah"); }
  QString shortcutNeedsModifier() const override { return QStringLiteral("Pintasan memerlukan Ctrl, Alt, atau tombol Windows, serta satu tombol lain"); }
  QString copyAutomatically() const override { return QStringLiteral("Salin kode yang terbaca dari tangkapan layar ke papan klip"); }
  QString keepInTray() const override { return QStringLiteral("Tetap berjalan di area notifikasi saat jendela ditutup"); }
  QString startWithSystem() const override { return QStringLiteral("Mulai bersama sistem, di area notifikasi"); }
  QString showWindowItem() const override { return QStringLiteral("Tampilkan jendela"); }
  QString quitItem() const override { return QStringLiteral("Keluar"); }
  QString closeDialog() const override { return QStringLiteral("Tutup"); }
  QString pageNumber(int page) const override {
    return QStringLiteral("Halaman %1").arg(page);
  }
  QString codeCount(int n) const override {
    return plural::digits(n) + QStringLiteral(" kode");
  }
};
// clang-format on

}  // namespace

const AppStrings& appStringsId() {
  static const AppStringsId strings;
  return strings;
}

}  // namespace pelmaro
