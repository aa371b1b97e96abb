#include <gmock/gmock.h>

#include <cstdio>
#ifdef _WIN32
#include <windows.h>
#endif
#ifdef PELMARO_TEST_DRAWS_PDF
#include "logic/documents/pdf_drawer.h"
#endif
#ifdef PELMARO_TEST_WITH_WIDGETS
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#endif

// Tests drive Qt objects (event loops, images, QML), so they run inside one
// application object, as the program does; tests of Qt's widget dialogs need
// the widgets' application object, as the program has.
int main(int argc, char** argv) {
#ifdef PELMARO_TEST_DRAWS_PDF
  if (pelmaro::isPdfDrawerStart(argc, argv)) return pelmaro::runPdfDrawer();
#endif
  qputenv("QT_QPA_PLATFORM",
          qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  int failed = 0;
  {
    TestApplication app(argc, argv);
    testing::InitGoogleMock(&argc, argv);
    failed = RUN_ALL_TESTS();
  }
#ifdef _WIN32
  // Under wine a process whose threads read images sometimes never finishes
  // unloading its DLLs once main has returned (about half the runs, after the
  // results are written and the application is gone). The results are all
  // out by then: end without the unloading.
  std::fflush(nullptr);
  TerminateProcess(GetCurrentProcess(), static_cast<UINT>(failed));
#endif
  return failed;
}
