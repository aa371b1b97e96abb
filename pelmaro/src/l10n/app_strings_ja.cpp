// The home screen's texts in Japanese.
#include "l10n/app_strings_languages.h"
#include "l10n/plural_rules.h"

namespace pelmaro {
namespace {

// Each text stays whole on one line, as the translators wrote it.
// clang-format off
class AppStringsJa final : public AppStrings {
 public:
  QString filesHeader() const override { return QStringLiteral("画像"); }
  QString addFiles() const override { return QStringLiteral("画像を追加…"); }
  QString addFolder() const override { return QStringLiteral("フォルダーを追加…"); }
  QString stopListing() const override { return QStringLiteral("停止"); }
  QString paste() const override { return QStringLiteral("画像またはファイルを貼り付け"); }
  QString capture() const override { return QStringLiteral("画面の範囲をキャプチャ…"); }
  QString captureUnavailable() const override { return QStringLiteral("このデスクトップでは画面キャプチャを利用できません"); }
  QString clearList() const override { return QStringLiteral("リストをクリア"); }
  QString emptyFiles() const override { return QStringLiteral("デコードする画像または PDF ドキュメントを追加"); }
  QString remove() const override { return QStringLiteral("削除"); }
  QString infoText() const override { return QStringLiteral("画像（PNG、JPEG、WebP、TIFF、BMP、GIF など）や PDF ドキュメントから QR コードやその他のバーコードを、すべてこの PC 上で読み取ります。カメラもネットワークも不要で、どこにも何も送信しません。"); }
  QString scanButton(int n) const override {
    return plural::digits(n) + QStringLiteral(" 個のファイルをデコード");
  }
  QString idleTitle() const override { return QStringLiteral("画像ファイルから QR コードを読み取る"); }
  QString idleSubtitle() const override { return QStringLiteral("スクリーンショット、写真、ダウンロードした画像に対応。デコードはすべてこの PC 上でオフラインで実行されます。"); }
  QString filesLine(int n) const override {
    return plural::digits(n) + QStringLiteral(" 個のファイル");
  }
  QString kindUrl() const override { return QStringLiteral("リンク"); }
  QString kindWifi() const override { return QStringLiteral("Wi-Fi"); }
  QString kindEmail() const override { return QStringLiteral("メール"); }
  QString kindPhone() const override { return QStringLiteral("電話"); }
  QString kindText() const override { return QStringLiteral("テキスト"); }
  QString kindContact() const override { return QStringLiteral("連絡先"); }
  QString kindEvent() const override { return QStringLiteral("予定"); }
  QString kindLocation() const override { return QStringLiteral("位置情報"); }
  QString kindSms() const override { return QStringLiteral("SMS"); }
  QString kindOtp() const override { return QStringLiteral("ワンタイムパスワード"); }
  QString kindPayment() const override { return QStringLiteral("支払い"); }
  QString kindProduct() const override { return QStringLiteral("商品"); }
  QString kindGs1() const override { return QStringLiteral("GS1"); }
  QString kindBoardingPass() const override { return QStringLiteral("搭乗券"); }
  QString statusNoQr() const override { return QStringLiteral("QR コードが見つかりません"); }
  QString scanAllAgain() const override { return QStringLiteral("Shift+クリック：すべて再デコード"); }
  QString statusNotRead() const override { return QStringLiteral("未読み取り"); }
  QString progressCount(int done, int total) const override {
    return plural::digits(done) + QStringLiteral(" / ") + plural::digits(total);
  }
  QString statusUnsupported() const override { return QStringLiteral("対応していない画像"); }
  QString statusFailed() const override { return QStringLiteral("読み取れませんでした"); }
  QString copyText() const override { return QStringLiteral("デコードしたテキストをコピー"); }
  QString copied() const override { return QStringLiteral("コピーしました"); }
  QString listNotSaved() const override { return QStringLiteral("画像の一覧を保存できませんでした"); }
  QString copyAll() const override { return QStringLiteral("すべてコピー"); }
  QString saveResults() const override { return QStringLiteral("結果を保存…"); }
  QString csvFiles() const override { return QStringLiteral("CSV ファイル"); }
  QString jsonFiles() const override { return QStringLiteral("JSON ファイル"); }
  QString pasteFailed() const override { return QStringLiteral("貼り付けた画像を保存できませんでした"); }
  QString nothingToPaste() const override { return QStringLiteral("クリップボードに追加できる画像やファイルがありません"); }
  QString alreadyListed() const override { return QStringLiteral("すでにリストにあります"); }
  QString captureFailed() const override { return QStringLiteral("画面をキャプチャできませんでした"); }
  QString captureNotSaved() const override { return QStringLiteral("キャプチャした画像を保存できませんでした"); }
  QString statusLocked() const override { return QStringLiteral("パスワードで保護された PDF"); }
  QString statusBroken() const override { return QStringLiteral("破損した PDF"); }
  QString statusPdfUnavailable() const override {
    return QStringLiteral("このシステムでは PDF 文書を読み取れません");
  }
  QString statusTooLong() const override { return QStringLiteral("読み取りに時間がかかりすぎました"); }
  QString failureMissing() const override { return QStringLiteral("ファイルが見つからないか、開けるファイルではありません。"); }
  QString failureTooLarge() const override { return QStringLiteral("ファイルが大きすぎて読み取れません。"); }
  QString failureOutOfMemory() const override { return QStringLiteral("ファイルを読み取るためのメモリが足りませんでした。"); }
  QString failurePathTooLong() const override { return QStringLiteral("ファイルのパスが長すぎて、システムが開けません。"); }
  QString otherBarcodes() const override { return QStringLiteral("他のバーコードも読み取る"); }
  QString statusNoCode() const override { return QStringLiteral("コードが見つかりません"); }
  QString emptyFilesAnyCode() const override { return QStringLiteral("デコードする QR コードやバーコードの画像を追加"); }
  QString idleTitleAnyCode() const override { return QStringLiteral("画像ファイルから QR コードとバーコードを読み取る"); }
  QString allSupportedFiles() const override { return QStringLiteral("対応しているすべてのファイル"); }
  QString allFiles() const override { return QStringLiteral("すべてのファイル"); }
  QString imageFiles() const override { return QStringLiteral("画像"); }
  QString pdfFiles() const override { return QStringLiteral("PDF ドキュメント"); }
  QString resultsSavedTo(const QString& fileName) const override { return QStringLiteral("結果を %1 に保存しました").arg(fileName); }
  QString resultsNotSavedBecause(const QString& reason) const override { return QStringLiteral("結果を保存できませんでした：%1").arg(reason); }
  QString showInFolder() const override { return QStringLiteral("フォルダーを開く"); }
  QString undo() const override { return QStringLiteral("元に戻す"); }
  QString fileRemoved() const override { return QStringLiteral("画像をリストから削除しました"); }
  QString listCleared() const override { return QStringLiteral("リストをクリアしました"); }
  QString linkNotOpened() const override { return QStringLiteral("リンクを開けませんでした"); }
  QString dialogUnavailable() const override { return QStringLiteral("ファイルダイアログを開けませんでした"); }
  QString replaceQuestion(const QString& fileName) const override { return QStringLiteral("%1 は既に存在します。置き換えますか？").arg(fileName); }
  QString replace() const override { return QStringLiteral("置き換える"); }
  QString cancel() const override { return QStringLiteral("キャンセル"); }
  QString secretNotShown() const override { return QStringLiteral("秘密の値はクリップボードにあり、ここには表示しません"); }
  QString showWindow() const override { return QStringLiteral("表示"); }
  QString captureShortcutTaken(const QString& keys) const override { return QStringLiteral("%1 はほかのプログラムが使用しているため、キャプチャに使えません").arg(keys); }
  QString settingsItem() const override { return QStringLiteral("設定…"); }
  QString settingsTitle() const override { return QStringLiteral("設定"); }
  QString captureShortcut() const override { return QStringLiteral("キャプチャのショートカット"); }
  QString captureShortcutHelp() const override { return QStringLiteral("ウィンドウが最小化されているときも含め、どこからでも画面キャプチャを開始します。"); }
  QString captureShortcutUnavailable() const override { return QStringLiteral("このデスクトップでは、プログラムがショートカットを登録できません。デスクトップのキーボード設定で、コマンド「pelmaro --capture」をキーに割り当ててください。"); }
  QString pressNewShortcut() const override { return QStringLiteral("新しいキーを押してください…"); }
  QString changeShortcut() const override { return QStringLiteral("変更"); }
  QString shortcutNeedsModifier() const override { return QStringLiteral("ショートカットには Ctrl、Alt、Windows キーのいずれかと、ほかのキーがもう 1 つ必要です"); }
  QString copyAutomatically() const override { return QStringLiteral("キャプチャから読み取ったコードをクリップボードにコピーする"); }
  QString keepInTray() const override { return QStringLiteral("ウィンドウを閉じても通知領域で実行を続ける"); }
  QString startWithSystem() const override { return QStringLiteral("システムの起動時に通知領域で起動する"); }
  QString showWindowItem() const override { return QStringLiteral("ウィンドウを表示"); }
  QString quitItem() const override { return QStringLiteral("終了"); }
  QString closeDialog() const override { return QStringLiteral("閉じる"); }
  QString pageNumber(int page) const override {
    return QStringLiteral("%1 ページ").arg(page);
  }
  QString codeCount(int n) const override {
    return plural::digits(n) + QStringLiteral(" 個のコード");
  }
};
// clang-format on

}  // namespace

const AppStrings& appStringsJa() {
  static const AppStringsJa strings;
  return strings;
}

}  // namespace pelmaro
