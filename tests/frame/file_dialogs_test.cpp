#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QtTest/QTest>

#include "private_bus.h"
#include "services/file_dialogs.h"

// The program's file dialogs as the user meets them: Qt's own dialog typed
// into, and the desktop's through a file chooser portal of the test's own.

namespace {

using pelmaro_host::DialogRoute;

const QList<ambrel::FileTypeGroup> kOpenGroups{{"All supported files", {"png", "pdf"}},
                                               {"Images", {"png"}},
                                               {"PDF documents", {"pdf"}},
                                               {"All files", {}}};
const QList<ambrel::FileTypeGroup> kSaveGroups{{"CSV files", {"csv"}}, {"JSON files", {"json"}}};

QFileDialog* shownDialog() {
  QFileDialog* found = nullptr;
  (void)QTest::qWaitFor(
      [&found] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
          auto* dialog = qobject_cast<QFileDialog*>(widget);
          if (dialog != nullptr && dialog->isVisible()) found = dialog;
        }
        return found != nullptr;
      },
      5000);
  return found;
}

// Presses the dialog's accept button (Open or Save).
void accept(QFileDialog& dialog) {
  auto* buttons = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
  ASSERT_NE(buttons, nullptr);
  QPushButton* button = buttons->button(QDialogButtonBox::Open);
  if (button == nullptr) button = buttons->button(QDialogButtonBox::Save);
  ASSERT_NE(button, nullptr);
  ASSERT_TRUE(button->isEnabled());
  button->click();
}

// Fills the dialog's name field and accepts, as a user does. The text is set
// whole: typed key by key, the offscreen platform lets the field's completer
// take over (the tests in tests/e2e type it for real).
void typeAndAccept(QFileDialog& dialog, const QString& text) {
  auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  ASSERT_NE(name, nullptr);
  name->setFocus();
  name->setText(text);
  accept(dialog);
}

void touch(const QString& path) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("x");
}

struct QtDialogs : testing::Test {
  QTemporaryDir folder;
  QQuickWindow window;
  DialogRoute route{&window, DialogRoute::First::qt};
  pelmaro_host::DesktopFileOpenDialog open{&route};
  pelmaro_host::DesktopFileSaveDialog save{&route};
  QString at(const QString& name) const { return QDir(folder.path()).filePath(name); }
  // A dialog a failed test left open must not stand in for the next one's.
  void TearDown() override {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (auto* dialog = qobject_cast<QFileDialog*>(widget)) dialog->reject();
    }
  }
};

TEST_F(QtDialogs, OpenTakesSeveralFilesAtOnceAndOffersEveryTypeTogetherFirst) {
  for (const char* name : {"a.png", "b.png", "c.pdf"}) touch(at(name));
  const QFuture<QStringList> picked = open.openFiles(kOpenGroups, true);
  QFileDialog* dialog = shownDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFiles);
  EXPECT_EQ(dialog->nameFilters().first(), "All supported files (*.png *.PNG *.pdf *.PDF)");
  EXPECT_EQ(dialog->nameFilters().last(), "All files (*)");
  dialog->setDirectory(folder.path());
  typeAndAccept(*dialog, QStringLiteral("\"a.png\" \"b.png\" \"c.pdf\""));
  ASSERT_TRUE(QTest::qWaitFor([&] { return picked.isFinished(); }, 5000));
  EXPECT_EQ(picked.result(), (QStringList{at("a.png"), at("b.png"), at("c.pdf")}));

  // The next dialog opens where the user last picked.
  const QFuture<QStringList> again = open.openFiles(kOpenGroups, true);
  QFileDialog* next = shownDialog();
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->directory().absolutePath(), QDir(folder.path()).absolutePath());
  next->reject();
  ASSERT_TRUE(QTest::qWaitFor([&] { return again.isFinished(); }, 5000));
}

// The chosen type sets the extension; a typed name or path goes where typed.
TEST_F(QtDialogs, SaveWritesWhereTheUserTypedWithTheChosenTypesExtension) {
  QTemporaryDir other;
  const struct {
    const char* what;
    int filter;  // the type picked in the dialog's list
    QString typed;
    QString expected;
    int group;
  } cases[] = {
      {"the suggestion", 0, {}, at("qr-results.csv"), 0},
      {"a bare name", 0, "mine", at("mine.csv"), 0},
      {"JSON picked, bare name", 1, "mine", at("mine.json"), 1},
      {"JSON picked after the suggestion", 1, {}, at("qr-results.json"), 1},
      {"another folder", 0, QDir(other.path()).filePath("there.csv"),
       QDir(other.path()).filePath("there.csv"), 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const QFuture<ambrel::SaveChoice> chosen = save.saveFile(kSaveGroups, at("qr-results.csv"));
    QFileDialog* dialog = shownDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->directory().absolutePath(), QDir(folder.path()).absolutePath());
    if (c.filter != 0) {
      // As a user picks it from the type list.
      auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
      ASSERT_NE(types, nullptr);
      types->setFocus();
      for (int i = 0; i < c.filter; ++i) QTest::keyClick(types, Qt::Key_Down);
      ASSERT_EQ(types->currentIndex(), c.filter);
    }
    if (c.typed.isEmpty()) {
      accept(*dialog);
    } else {
      typeAndAccept(*dialog, c.typed);
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return chosen.isFinished(); }, 5000));
    EXPECT_EQ(chosen.result().path, c.expected);
    EXPECT_EQ(chosen.result().group, c.group);
  }
}

TEST_F(QtDialogs, SaveReplacesAnExistingFileOnlyAfterAQuestion) {
  touch(at("kept.json"));
  for (const bool replace : {false, true}) {
    SCOPED_TRACE(replace ? "replace" : "keep");
    const QFuture<ambrel::SaveChoice> chosen = save.saveFile(kSaveGroups, at("qr-results.csv"));
    QFileDialog* dialog = shownDialog();
    ASSERT_NE(dialog, nullptr);
    // The question is modal, so it is answered from the event loop.
    bool asked = false;
    QTimer::singleShot(200, [&asked, replace] {
      for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        if (box == nullptr || !box->isVisible()) continue;
        asked = true;
        box->button(replace ? QMessageBox::Yes : QMessageBox::No)->click();
      }
    });
    typeAndAccept(*dialog, QStringLiteral("kept.json"));
    EXPECT_TRUE(asked);
    if (replace) {
      ASSERT_TRUE(QTest::qWaitFor([&] { return chosen.isFinished(); }, 5000));
      EXPECT_EQ(chosen.result().path, at("kept.json"));
    } else {
      QTest::qWait(100);
      EXPECT_FALSE(chosen.isFinished()) << "a file was chosen that the user kept";
      dialog->reject();
      ASSERT_TRUE(QTest::qWaitFor([&] { return chosen.isFinished(); }, 5000));
      EXPECT_TRUE(chosen.result().path.isEmpty());
    }
  }
}

// The FileChooser interface of xdg-desktop-portal: each request is answered
// by a Response signal on the request's own path.
class FakeChooser : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.FileChooser")

 public:
  explicit FakeChooser(const QDBusConnection& bus) : bus_(bus) {}

  uint response = 0;
  QStringList paths;
  int chosenFilter = 0;
  QString lastMethod;
  QVariantMap lastOptions;

 public slots:
  QDBusObjectPath OpenFile(const QString&, const QString&, const QVariantMap& options,
                           const QDBusMessage& call) {
    return answer(QStringLiteral("OpenFile"), options, call);
  }
  QDBusObjectPath SaveFile(const QString&, const QString&, const QVariantMap& options,
                           const QDBusMessage& call) {
    return answer(QStringLiteral("SaveFile"), options, call);
  }

 private:
  QDBusObjectPath answer(const QString& method, const QVariantMap& options,
                         const QDBusMessage& call) {
    lastMethod = method;
    lastOptions = options;
    QString sender = call.service().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    const QString path = QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2")
                             .arg(sender, options.value(QStringLiteral("handle_token")).toString());
    // The filters come back as sent: the chosen one is echoed whole.
    QDBusArgument filters = options.value(QStringLiteral("filters")).value<QDBusArgument>();
    QVariant current;
    if (filters.currentType() == QDBusArgument::ArrayType) {
      filters.beginArray();
      for (int i = 0; !filters.atEnd(); ++i) {
        const QVariant filter = filters.asVariant();
        if (i == chosenFilter) current = filter;
      }
      filters.endArray();
    }
    QTimer::singleShot(0, this, [this, path, current] {
      QStringList uris;
      for (const QString& file : std::as_const(paths)) {
        uris.append(QUrl::fromLocalFile(file).toString());
      }
      QVariantMap results{{QStringLiteral("uris"), uris}};
      if (current.isValid()) results.insert(QStringLiteral("current_filter"), current);
      QDBusMessage signal = QDBusMessage::createSignal(
          path, QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"));
      signal << response << results;
      bus_.send(signal);
    });
    return QDBusObjectPath(path);
  }
  QDBusConnection bus_;
};

TEST(PortalDialogs, TheDesktopsDialogIsAskedFirstAndQtsOnlyWithoutOne) {
  PrivateBus bus;
  if (bus.address.isEmpty()) GTEST_SKIP() << "dbus-daemon could not be started";
  QQuickWindow window;
  DialogRoute route(&window, DialogRoute::First::portal, bus.address);
  pelmaro_host::DesktopFileOpenDialog open(&route);
  pelmaro_host::DesktopFileSaveDialog save(&route);

  {
    SCOPED_TRACE("no portal on the bus: Qt's dialog");
    const QFuture<QStringList> picked = open.openFiles(kOpenGroups, true);
    QFileDialog* dialog = shownDialog();
    ASSERT_NE(dialog, nullptr);
    dialog->reject();
    ASSERT_TRUE(QTest::qWaitFor([&] { return picked.isFinished(); }, 5000));
    EXPECT_TRUE(picked.result().isEmpty());
  }

  QDBusConnection portalSide =
      QDBusConnection::connectToBus(bus.address, QStringLiteral("fake chooser"));
  FakeChooser chooser(portalSide);
  ASSERT_TRUE(portalSide.registerService(QStringLiteral("org.freedesktop.portal.Desktop")));
  ASSERT_TRUE(portalSide.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), &chooser,
                                        QDBusConnection::ExportAllSlots));

  {
    SCOPED_TRACE("open: several files");
    chooser.paths = {QStringLiteral("/photos/a.png"), QStringLiteral("/photos/b.pdf")};
    const QFuture<QStringList> picked = open.openFiles(kOpenGroups, true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return picked.isFinished(); }, 5000));
    EXPECT_EQ(picked.result(), chooser.paths);
    EXPECT_EQ(chooser.lastMethod, "OpenFile");
    EXPECT_TRUE(chooser.lastOptions.value("multiple").toBool());
  }
  {
    SCOPED_TRACE("save: the suggestion goes in, the chosen type comes out");
    chooser.paths = {QStringLiteral("/home/u/out.json")};
    chooser.chosenFilter = 1;
    const QFuture<ambrel::SaveChoice> chosen =
        save.saveFile(kSaveGroups, "/home/u/Documents/r.csv");
    ASSERT_TRUE(QTest::qWaitFor([&] { return chosen.isFinished(); }, 5000));
    EXPECT_EQ(chosen.result().path, "/home/u/out.json");
    EXPECT_EQ(chosen.result().group, 1);
    EXPECT_EQ(chooser.lastMethod, "SaveFile");
    EXPECT_EQ(chooser.lastOptions.value("current_name").toString(), "r.csv");
    EXPECT_EQ(chooser.lastOptions.value("current_folder").toByteArray(),
              QByteArray("/home/u/Documents\0", 18));
  }
  {
    SCOPED_TRACE("the user cancels in the desktop's dialog: no other dialog");
    chooser.response = 1;
    const QFuture<QStringList> picked = open.openFiles(kOpenGroups, true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return picked.isFinished(); }, 5000));
    EXPECT_TRUE(picked.result().isEmpty());
  }
}

}  // namespace

#include "file_dialogs_test.moc"
