// The home screen's texts in Korean.
#include "l10n/app_strings_languages.h"
#include "l10n/plural_rules.h"

namespace pelmaro {
namespace {

// Each text stays whole on one line, as the translators wrote it.
// clang-format off
class AppStringsKo final : public AppStrings {
 public:
  QString filesHeader() const override { return QStringLiteral("이미지"); }
  QString addFiles() const override { return QStringLiteral("이미지 추가…"); }
  QString addFolder() const override { return QStringLiteral("폴더 추가…"); }
  QString stopListing() const override { return QStringLiteral("중지"); }
  QString paste() const override { return QStringLiteral("이미지 또는 파일 붙여넣기"); }
  QString capture() const override { return QStringLiteral("화면 영역 캡처…"); }
  QString captureUnavailable() const override { return QStringLiteral("이 데스크톱에서는 화면 캡처를 사용할 수 없습니다"); }
  QString clearList() const override { return QStringLiteral("목록 비우기"); }
  QString emptyFiles() const override { return QStringLiteral("디코딩할 이미지나 PDF 문서를 추가하세요"); }
  QString remove() const override { return QStringLiteral("제거"); }
  QString infoText() const override { return QStringLiteral("이미지(PNG, JPEG, WebP, TIFF, BMP, GIF 등)와 PDF 문서에서 QR 코드와 기타 바코드를 모두 이 PC에서 읽습니다. 카메라나 네트워크가 필요 없으며 아무것도 전송되지 않습니다."); }
  QString scanButton(int n) const override {
    return QStringLiteral("파일 ") + plural::digits(n) + QStringLiteral("개 디코딩");
  }
  QString idleTitle() const override { return QStringLiteral("이미지 파일에서 QR 코드 읽기"); }
  QString idleSubtitle() const override { return QStringLiteral("스크린샷, 사진, 다운로드한 이미지 — 디코딩은 이 PC에서 완전히 오프라인으로 실행됩니다."); }
  QString filesLine(int n) const override {
    return QStringLiteral("파일 ") + plural::digits(n) + QStringLiteral("개");
  }
  QString kindUrl() const override { return QStringLiteral("링크"); }
  QString kindWifi() const override { return QStringLiteral("Wi-Fi"); }
  QString kindEmail() const override { return QStringLiteral("이메일"); }
  QString kindPhone() const override { return QStringLiteral("전화"); }
  QString kindText() const override { return QStringLiteral("텍스트"); }
  QString kindContact() const override { return QStringLiteral("연락처"); }
  QString kindEvent() const override { return QStringLiteral("일정"); }
  QString kindLocation() const override { return QStringLiteral("위치"); }
  QString kindSms() const override { return QStringLiteral("문자"); }
  QString kindOtp() const override { return QStringLiteral("일회용 비밀번호"); }
  QString kindPayment() const override { return QStringLiteral("결제"); }
  QString kindProduct() const override { return QStringLiteral("상품"); }
  QString kindGs1() const override { return QStringLiteral("GS1"); }
  QString kindBoardingPass() const override { return QStringLiteral("탑승권"); }
  QString statusNoQr() const override { return QStringLiteral("QR 코드를 찾을 수 없음"); }
  QString scanAllAgain() const override { return QStringLiteral("Shift+클릭: 모두 다시 디코딩"); }
  QString statusNotRead() const override { return QStringLiteral("읽지 않음"); }
  QString progressCount(int done, int total) const override {
    return plural::digits(done) + QStringLiteral(" / ") + plural::digits(total);
  }
  QString statusUnsupported() const override { return QStringLiteral("지원하지 않는 이미지"); }
  QString statusFailed() const override { return QStringLiteral("읽을 수 없음"); }
  QString copyText() const override { return QStringLiteral("디코딩된 텍스트 복사"); }
  QString copied() const override { return QStringLiteral("복사됨"); }
  QString listNotSaved() const override { return QStringLiteral("이미지 목록을 저장할 수 없습니다"); }
  QString copyAll() const override { return QStringLiteral("모두 복사"); }
  QString saveResults() const override { return QStringLiteral("결과 저장…"); }
  QString csvFiles() const override { return QStringLiteral("CSV 파일"); }
  QString jsonFiles() const override { return QStringLiteral("JSON 파일"); }
  QString pasteFailed() const override { return QStringLiteral("붙여넣은 이미지를 저장할 수 없습니다"); }
  QString nothingToPaste() const override { return QStringLiteral("클립보드에 추가할 이미지나 파일이 없습니다"); }
  QString alreadyListed() const override { return QStringLiteral("이미 목록에 있습니다"); }
  QString captureFailed() const override { return QStringLiteral("화면을 캡처할 수 없습니다"); }
  QString captureNotSaved() const override { return QStringLiteral("캡처한 이미지를 저장할 수 없습니다"); }
  QString statusLocked() const override { return QStringLiteral("암호로 보호된 PDF"); }
  QString statusBroken() const override { return QStringLiteral("손상된 PDF"); }
  QString statusPdfUnavailable() const override {
    return QStringLiteral("이 시스템에서는 PDF 문서를 읽을 수 없습니다");
  }
  QString statusTooLong() const override { return QStringLiteral("읽는 데 시간이 너무 오래 걸림"); }
  QString failureMissing() const override { return QStringLiteral("파일이 없거나 열 수 있는 파일이 아닙니다."); }
  QString failureTooLarge() const override { return QStringLiteral("파일이 너무 커서 읽을 수 없습니다."); }
  QString failureOutOfMemory() const override { return QStringLiteral("파일을 읽을 메모리가 부족했습니다."); }
  QString failurePathTooLong() const override { return QStringLiteral("파일 경로가 너무 길어 시스템이 열 수 없습니다."); }
  QString otherBarcodes() const override { return QStringLiteral("다른 바코드도 읽기"); }
  QString statusNoCode() const override { return QStringLiteral("코드를 찾을 수 없음"); }
  QString emptyFilesAnyCode() const override { return QStringLiteral("디코딩할 QR 코드나 바코드 이미지를 추가하세요"); }
  QString idleTitleAnyCode() const override { return QStringLiteral("이미지 파일에서 QR 코드와 바코드 읽기"); }
  QString allSupportedFiles() const override { return QStringLiteral("지원되는 모든 파일"); }
  QString allFiles() const override { return QStringLiteral("모든 파일"); }
  QString imageFiles() const override { return QStringLiteral("이미지"); }
  QString pdfFiles() const override { return QStringLiteral("PDF 문서"); }
  QString resultsSavedTo(const QString& fileName) const override { return QStringLiteral("결과를 %1에 저장했습니다").arg(fileName); }
  QString resultsNotSavedBecause(const QString& reason) const override { return QStringLiteral("결과를 저장할 수 없습니다: %1").arg(reason); }
  QString showInFolder() const override { return QStringLiteral("폴더에서 보기"); }
  QString undo() const override { return QStringLiteral("실행 취소"); }
  QString fileRemoved() const override { return QStringLiteral("목록에서 이미지를 제거했습니다"); }
  QString listCleared() const override { return QStringLiteral("목록을 비웠습니다"); }
  QString linkNotOpened() const override { return QStringLiteral("링크를 열 수 없습니다"); }
  QString dialogUnavailable() const override { return QStringLiteral("파일 대화 상자를 열 수 없습니다"); }
  QString replaceQuestion(const QString& fileName) const override { return QStringLiteral("%1이(가) 이미 있습니다. 바꾸시겠습니까?").arg(fileName); }
  QString replace() const override { return QStringLiteral("바꾸기"); }
  QString cancel() const override { return QStringLiteral("취소"); }
  QString secretNotShown() const override { return QStringLiteral("비밀 값은 클립보드에 있으며 여기에는 표시하지 않습니다"); }
  QString showWindow() const override { return QStringLiteral("보기"); }
  QString captureShortcutTaken(const QString& keys) const override { return QStringLiteral("%1 키는 다른 프로그램이 사용 중이어서 캡처에 쓸 수 없습니다").arg(keys); }
  QString settingsItem() const override { return QStringLiteral("설정…"); }
  QString settingsTitle() const override { return QStringLiteral("설정"); }
  QString captureShortcut() const override { return QStringLiteral("캡처 단축키"); }
  QString captureShortcutHelp() const override { return QStringLiteral("창이 최소화된 상태에서도 어디서나 화면 캡처를 시작합니다."); }
  QString captureShortcutUnavailable() const override { return QStringLiteral("이 데스크톱에서는 프로그램이 단축키를 등록할 수 없습니다. 데스크톱의 키보드 설정에서 “pelmaro --capture” 명령에 키를 지정하세요."); }
  QString pressNewShortcut() const override { return QStringLiteral("새 키를 누르세요…"); }
  QString changeShortcut() const override { return QStringLiteral("변경"); }
  QString shortcutNeedsModifier() const override { return QStringLiteral("단축키에는 Ctrl, Alt 또는 Windows 키와 다른 키 하나가 필요합니다"); }
  QString copyAutomatically() const override { return QStringLiteral("캡처에서 읽은 코드를 클립보드에 복사"); }
  QString keepInTray() const override { return QStringLiteral("창을 닫아도 알림 영역에서 계속 실행"); }
  QString startWithSystem() const override { return QStringLiteral("시스템 시작 시 알림 영역에서 실행"); }
  QString showWindowItem() const override { return QStringLiteral("창 보기"); }
  QString quitItem() const override { return QStringLiteral("종료"); }
  QString closeDialog() const override { return QStringLiteral("닫기"); }
  QString pageNumber(int page) const override {
    return QStringLiteral("%1페이지").arg(page);
  }
  QString codeCount(int n) const override {
    return QStringLiteral("코드 ") + plural::digits(n) + QStringLiteral("개");
  }
};
// clang-format on

}  // namespace

const AppStrings& appStringsKo() {
  static const AppStringsKo strings;
  return strings;
}

}  // namespace pelmaro
