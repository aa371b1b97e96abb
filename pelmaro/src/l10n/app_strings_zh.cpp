// The home screen's texts in Chinese.
#include "l10n/app_strings_languages.h"
#include "l10n/plural_rules.h"

namespace pelmaro {
namespace {

// Each text stays whole on one line, as the translators wrote it.
// clang-format off
class AppStringsZh final : public AppStrings {
 public:
  QString filesHeader() const override { return QStringLiteral("图片"); }
  QString addFiles() const override { return QStringLiteral("添加图片…"); }
  QString addFolder() const override { return QStringLiteral("添加文件夹…"); }
  QString stopListing() const override { return QStringLiteral("停止"); }
  QString paste() const override { return QStringLiteral("粘贴图片或文件"); }
  QString capture() const override { return QStringLiteral("截取屏幕区域…"); }
  QString captureUnavailable() const override { return QStringLiteral("此桌面环境不支持屏幕截图"); }
  QString clearList() const override { return QStringLiteral("清空列表"); }
  QString emptyFiles() const override { return QStringLiteral("添加要解码的图片或 PDF 文档"); }
  QString remove() const override { return QStringLiteral("移除"); }
  QString infoText() const override { return QStringLiteral("在本机读取图片（PNG、JPEG、WebP、TIFF、BMP、GIF 等）和 PDF 文档中的二维码及其他条码：无摄像头、无网络，不会向任何地方发送数据。"); }
  QString scanButton(int n) const override {
    return QStringLiteral("解码 ") + plural::digits(n) + QStringLiteral(" 个文件");
  }
  QString idleTitle() const override { return QStringLiteral("从图片文件中读取二维码"); }
  QString idleSubtitle() const override { return QStringLiteral("截图、照片、下载的图片——解码完全在本机离线运行。"); }
  QString filesLine(int n) const override {
    return plural::digits(n) + QStringLiteral(" 个文件");
  }
  QString kindUrl() const override { return QStringLiteral("链接"); }
  QString kindWifi() const override { return QStringLiteral("Wi-Fi"); }
  QString kindEmail() const override { return QStringLiteral("邮件"); }
  QString kindPhone() const override { return QStringLiteral("电话"); }
  QString kindText() const override { return QStringLiteral("文本"); }
  QString kindContact() const override { return QStringLiteral("联系人"); }
  QString kindEvent() const override { return QStringLiteral("日程"); }
  QString kindLocation() const override { return QStringLiteral("位置"); }
  QString kindSms() const override { return QStringLiteral("短信"); }
  QString kindOtp() const override { return QStringLiteral("一次性密码"); }
  QString kindPayment() const override { return QStringLiteral("付款"); }
  QString kindProduct() const override { return QStringLiteral("商品"); }
  QString kindGs1() const override { return QStringLiteral("GS1"); }
  QString kindBoardingPass() const override { return QStringLiteral("登机牌"); }
  QString statusNoQr() const override { return QStringLiteral("找不到二维码"); }
  QString scanAllAgain() const override { return QStringLiteral("Shift+单击：重新解码全部"); }
  QString statusNotRead() const override { return QStringLiteral("未读取"); }
  QString progressCount(int done, int total) const override {
    return plural::digits(done) + QStringLiteral(" / ") + plural::digits(total);
  }
  QString statusUnsupported() const override { return QStringLiteral("不支持的图片"); }
  QString statusFailed() const override { return QStringLiteral("无法读取"); }
  QString copyText() const override { return QStringLiteral("复制解码后的文本"); }
  QString copied() const override { return QStringLiteral("已复制"); }
  QString listNotSaved() const override { return QStringLiteral("无法保存图片列表"); }
  QString copyAll() const override { return QStringLiteral("全部复制"); }
  QString saveResults() const override { return QStringLiteral("保存结果…"); }
  QString csvFiles() const override { return QStringLiteral("CSV 文件"); }
  QString jsonFiles() const override { return QStringLiteral("JSON 文件"); }
  QString pasteFailed() const override { return QStringLiteral("无法保存粘贴的图片"); }
  QString nothingToPaste() const override { return QStringLiteral("剪贴板中没有可添加的图片或文件"); }
  QString alreadyListed() const override { return QStringLiteral("已在列表中"); }
  QString captureFailed() const override { return QStringLiteral("无法截取屏幕"); }
  QString captureNotSaved() const override { return QStringLiteral("无法保存截取的图片"); }
  QString statusLocked() const override { return QStringLiteral("受密码保护的 PDF"); }
  QString statusBroken() const override { return QStringLiteral("已损坏的 PDF"); }
  QString statusPdfUnavailable() const override {
    return QStringLiteral("此系统无法读取 PDF 文档");
  }
  QString statusTooLong() const override { return QStringLiteral("读取耗时过长"); }
  QString failureMissing() const override { return QStringLiteral("文件不存在，或不是可以打开的文件。"); }
  QString failureTooLarge() const override { return QStringLiteral("文件太大，无法读取。"); }
  QString failureOutOfMemory() const override { return QStringLiteral("内存不足，无法读取该文件。"); }
  QString failurePathTooLong() const override { return QStringLiteral("文件路径太长，系统无法打开。"); }
  QString otherBarcodes() const override { return QStringLiteral("同时读取其他条码"); }
  QString statusNoCode() const override { return QStringLiteral("找不到任何码"); }
  QString emptyFilesAnyCode() const override { return QStringLiteral("添加要解码的二维码或条码图片"); }
  QString idleTitleAnyCode() const override { return QStringLiteral("从图片文件中读取二维码和条码"); }
  QString allSupportedFiles() const override { return QStringLiteral("所有支持的文件"); }
  QString allFiles() const override { return QStringLiteral("所有文件"); }
  QString imageFiles() const override { return QStringLiteral("图片"); }
  QString pdfFiles() const override { return QStringLiteral("PDF 文档"); }
  QString resultsSavedTo(const QString& fileName) const override { return QStringLiteral("结果已保存到 %1").arg(fileName); }
  QString resultsNotSavedBecause(const QString& reason) const override { return QStringLiteral("无法保存结果：%1").arg(reason); }
  QString showInFolder() const override { return QStringLiteral("在文件夹中显示"); }
  QString undo() const override { return QStringLiteral("撤销"); }
  QString fileRemoved() const override { return QStringLiteral("已从列表中移除图片"); }
  QString listCleared() const override { return QStringLiteral("列表已清空"); }
  QString linkNotOpened() const override { return QStringLiteral("无法打开链接"); }
  QString dialogUnavailable() const override { return QStringLiteral("无法打开文件对话框"); }
  QString replaceQuestion(const QString& fileName) const override { return QStringLiteral("%1 已存在。要替换它吗？").arg(fileName); }
  QString replace() const override { return QStringLiteral("替换"); }
  QString cancel() const override { return QStringLiteral("取消"); }
  QString secretNotShown() const override { return QStringLiteral("密钥已复制到剪贴板，此处不显示"); }
  QString showWindow() const override { return QStringLiteral("显示"); }
  QString captureShortcutTaken(const QString& keys) const override { return QStringLiteral("无法将 %1 用于截取：已被其他程序占用").arg(keys); }
  QString settingsItem() const override { return QStringLiteral("设置…"); }
  QString settingsTitle() const override { return QStringLiteral("设置"); }
  QString captureShortcut() const override { return QStringLiteral("截取快捷键"); }
  QString captureShortcutHelp() const override { return QStringLiteral("随时随地开始截取屏幕，窗口最小化时也可使用。"); }
  QString captureShortcutUnavailable() const override { return QStringLiteral("此桌面环境不允许程序注册快捷键。请在桌面环境的键盘设置中为命令“pelmaro --capture”绑定按键。"); }
  QString pressNewShortcut() const override { return QStringLiteral("请按下新的按键…"); }
  QString changeShortcut() const override { return QStringLiteral("更改"); }
  QString shortcutNeedsModifier() const override { return QStringLiteral("快捷键需要包含 Ctrl、Alt 或 Windows 键，外加一个其他键"); }
  QString copyAutomatically() const override { return QStringLiteral("将从截取图片中读到的码复制到剪贴板"); }
  QString keepInTray() const override { return QStringLiteral("关闭窗口后继续在通知区域运行"); }
  QString startWithSystem() const override { return QStringLiteral("随系统启动，驻留在通知区域"); }
  QString showWindowItem() const override { return QStringLiteral("显示窗口"); }
  QString quitItem() const override { return QStringLiteral("退出"); }
  QString closeDialog() const override { return QStringLiteral("关闭"); }
  QString pageNumber(int page) const override {
    return QStringLiteral("第 %1 页").arg(page);
  }
  QString codeCount(int n) const override {
    return plural::digits(n) + QStringLiteral(" 个二维码");
  }
};
// clang-format on

}  // namespace

const AppStrings& appStringsZh() {
  static const AppStringsZh strings;
  return strings;
}

}  // namespace pelmaro
