#pragma once

#include <QByteArrayView>
#include <QtGlobal>

namespace pelmaro {

// PDF pages are drawn in a child process: a damaged or hostile document (a
// page tree that lists itself, form objects that draw each other a million
// times) can keep the renderer busy for ever or take gigabytes, and nothing
// inside the renderer can be stopped. The child is this same program, started
// with this option as its only argument, so every program that reads PDFs
// hands its start to runPdfDrawer() before anything else.
inline constexpr char kPdfDrawerOption[] = "--draw-pdf-pages";

inline bool isPdfDrawerStart(int argc, char** argv) {
  return argc == 2 && QByteArrayView(argv[1]) == QByteArrayView(kPdfDrawerOption);
}

// The child's whole life: opens the document named on its standard input and
// draws the pages asked for there until the input ends. Returns the exit code.
int runPdfDrawer();

// How the child talks to its parent, in the machine's own byte order (both
// ends are the same program):
//   parent → child: the path (qint32 count of UTF-16 units, then the units);
//                   then any number of (qint32 page, qint32 width, qint32 height)
//   child → parent: after the path, (qint32 state, qint32 pages), then one
//                   (double width, double height) in points per page;
//                   after each page asked for, (qint32 width, qint32 height),
//                   0 × 0 when it could not be drawn, then the opaque 32-bit
//                   pixels, row after row.
namespace drawer {
// `unavailable`: this system has no PDF renderer (Windows.Data.Pdf is missing
// before Windows 10 and under wine).
enum class OpenState : qint32 { open = 0, missing = 1, locked = 2, broken = 3, unavailable = 4 };

// The CPU time the child may spend on opening the document, and on each page.
inline constexpr int kCpuSecondsPerStep = 3;

// The memory the child may hold at most: a page at the largest size it is
// drawn (about 100 MB) twice, a scanned page's picture decoded whole (a colour
// A4 page at 600 dpi is about 100 MB), and the renderer's own caches.
inline constexpr qint64 kDataBytes = 512LL * 1024 * 1024;
}  // namespace drawer

}  // namespace pelmaro
