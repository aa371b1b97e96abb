#include <gmock/gmock.h>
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
  TestApplication app(argc, argv);
  testing::InitGoogleMock(&argc, argv);
  return RUN_ALL_TESTS();
}
