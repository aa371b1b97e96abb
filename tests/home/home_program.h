#pragma once

// The program as it starts, in a window of the test's own, with the file-open
// dialog answered by the test: what every home screen test drives.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFuture>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <deque>
#include <memory>
#include <stdexcept>

#include "app/ambrel_context.h"
#include "app/app_providers.h"
#include "app/native_services.h"
#include "di/qrs_controller.h"
#include "main/pelmaro_main.h"
#include "started_program.h"
#include "state/provider_container.h"
#include "ui/home_view/home_screen.h"

namespace home_test {

// Answers the file-open dialog with prepared lists, and records what it was
// asked for.
class ScriptedDialog : public ambrel::FileOpenDialogService {
 public:
  QFuture<QStringList> openFiles(const QList<ambrel::FileTypeGroup>& groups,
                                 bool multiple) override {
    lastGroups = groups;
    lastMultiple = multiple;
    if (answers.empty()) return QtFuture::makeReadyFuture(QStringList());
    QStringList next = answers.front();
    answers.pop_front();
    return QtFuture::makeReadyFuture(next);
  }
  std::deque<QStringList> answers;
  QList<ambrel::FileTypeGroup> lastGroups;
  bool lastMultiple = false;
};

// Answers the save dialog with a prepared path (none: cancelled).
class ScriptedSaveDialog : public ambrel::FileSaveDialogService {
 public:
  QFuture<ambrel::SaveChoice> saveFile(const QList<ambrel::FileTypeGroup>& groups,
                                       const QString& suggestedPath) override {
    lastGroups = groups;
    lastSuggestion = suggestedPath;
    return QtFuture::makeReadyFuture(ambrel::SaveChoice{answer, group});
  }
  QString answer;
  int group = -1;  // the type the user chose; -1: the dialog does not say
  QList<ambrel::FileTypeGroup> lastGroups;
  QString lastSuggestion;
};

// Answers the folder dialog with prepared folders (none left: cancelled).
class ScriptedFolderDialog : public ambrel::FolderDialogService {
 public:
  QFuture<QStringList> chooseFolder() override {
    if (answers.empty()) return QtFuture::makeReadyFuture(QStringList());
    const QString next = answers.front();
    answers.pop_front();
    return QtFuture::makeReadyFuture(QStringList{next});
  }
  std::deque<QString> answers;
};

// Answers screen capture with a prepared region (null: cancelled; or fails)
// and says whether capture is there at all.
class ScriptedCapture : public ambrel::ScreenCaptureService {
 public:
  bool available() const override { return isAvailable; }
  QFuture<QImage> captureRegion() override {
    ++asked;
    if (fails) {
      return QtFuture::makeExceptionalFuture<QImage>(
          std::make_exception_ptr(std::runtime_error("the screen could not be read")));
    }
    return QtFuture::makeReadyFuture(answer);
  }
  void setAvailable(bool available) {
    isAvailable = available;
    Q_EMIT availableChanged();
  }
  bool isAvailable = true;
  bool fails = false;
  QImage answer;
  int asked = 0;
};

// Requests from outside the window, sent when the test says so.
class ScriptedRequests : public ambrel::OutsideRequestService {
 public:
  void listen() override { listening = true; }
  QString captureShortcut() const override { return shortcut; }
  bool captureShortcutActive() const override { return shortcutActive; }
  bool captureShortcutAvailable() const override { return true; }
  bool setCaptureShortcut(const QString& keys) override {
    if (refused.contains(keys)) {
      shortcutActive = false;
      return false;
    }
    shortcut = keys;
    shortcutActive = !keys.isEmpty();
    return true;
  }
  QStringList refused;  // keys "another program" holds
  void openFiles(const QStringList& paths) { Q_EMIT filesRequested(paths); }
  void capture() { Q_EMIT captureRequested(); }
  bool listening = false;
  QString shortcut = QStringLiteral("Ctrl+Alt+Q");
  bool shortcutActive = true;
};

// Records the notifications the program shows; a desktop without any when
// `available` is false.
class RecordedNotifications : public ambrel::NotificationService {
 public:
  struct Shown {
    QString title;
    QString body;
    QStringList actions;  // their identifiers
  };
  bool notify(const QString& title, const QString& body,
              const QList<ambrel::NotificationAction>& actions) override {
    if (!available) return false;
    Shown next{title, body, {}};
    for (const ambrel::NotificationAction& action : actions) next.actions.append(action.id);
    shown.push_back(next);
    return true;
  }
  void press(const QString& id) { Q_EMIT actionInvoked(id); }
  bool available = true;
  std::deque<Shown> shown;
};

// The program as it starts, in a hidden window: the dialogs, screen capture,
// outside requests and notifications are the test's.
struct Program : test_support::StartedProgram {
  explicit Program(const QString& dataDir)
      : StartedProgram(
            dataDir, QStringLiteral("en"), QRect(0, 0, 1100, 760),
            [this](QQmlEngine& engine, QQuickWindow& window) {
              dialog = new ScriptedDialog;
              ambrel::registerNativeService(engine, dialog, ambrel::FileOpenDialogService::kName);
              saveDialog = new ScriptedSaveDialog;
              ambrel::registerNativeService(engine, saveDialog,
                                            ambrel::FileSaveDialogService::kName);
              folderDialog = new ScriptedFolderDialog;
              ambrel::registerNativeService(engine, folderDialog,
                                            ambrel::FolderDialogService::kName);
              capture = new ScriptedCapture;
              ambrel::registerNativeService(engine, capture, ambrel::ScreenCaptureService::kName);
              requests = new ScriptedRequests;
              ambrel::registerNativeService(engine, requests, ambrel::OutsideRequestService::kName);
              notifications = new RecordedNotifications;
              ambrel::registerNativeService(engine, notifications,
                                            ambrel::NotificationService::kName);
              pelmaro::registerPlugins(engine);
              return pelmaro::main(engine, window);
            }) {}

  // Puts the window on the (offscreen) screen: key events and the state
  // "visible" of accessible objects need a window that is shown.
  void show() {
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    settle();
  }

  static void settle() { test_support::settle(); }
  void flush() { flushSettings(); }
  using StartedProgram::find;
  QObject* find(const char* name) const { return find(QString::fromLatin1(name)); }
  void click(const char* name) {
    QObject* button = find(name);
    ASSERT_NE(button, nullptr) << name;
    ASSERT_TRUE(button->property("enabled").toBool()) << name << " is disabled";
    QMetaObject::invokeMethod(button, "clicked");
    settle();
  }
  pelmaro::HomeScreen& home() {
    return *engine->singletonInstance<pelmaro::HomeScreen*>(
        qmlTypeId("Pelmaro", 1, 0, "HomeScreen"));
  }
  pelmaro::QrsController& qrs() {
    return ambrel::AmbrelContext::of(*engine)->container().read(pelmaro::qrsProvider);
  }
  // The delegate of row i of a list view, laid out.
  QQuickItem* row(const char* list, int i) {
    QObject* view = find(list);
    QQuickItem* item = nullptr;
    QMetaObject::invokeMethod(view, "positionViewAtIndex", Q_ARG(int, i), Q_ARG(int, 0));
    QMetaObject::invokeMethod(view, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, item), Q_ARG(int, i));
    return item;
  }
  QString rowText(QQuickItem* row, const char* child, const char* property = "text") {
    QObject* o = row->findChild<QObject*>(child);
    return o ? o->property(property).toString() : QStringLiteral("<no %1>").arg(child);
  }

  // Set by the start, before the program runs; owned by the engine.
  ScriptedDialog* dialog;
  ScriptedSaveDialog* saveDialog;
  ScriptedFolderDialog* folderDialog;
  ScriptedCapture* capture;
  ScriptedRequests* requests;
  RecordedNotifications* notifications;
};

// Waits until the list holds `files` rows and none is still being read.
inline bool listedAndRead(Program& p, int files) {
  return QTest::qWaitFor([&] { return p.home().fileCount() == files && !p.home().busy(); }, 20000);
}

// Where pasted and captured images are kept, under the settings folder.
inline QString pastedFolder(const QTemporaryDir& data) {
  return QDir(data.path()).filePath("pelmaro/pasted");
}
inline QStringList pastedNames(const QTemporaryDir& data) {
  return QDir(pastedFolder(data)).entryList(QDir::Files, QDir::Name);
}

}  // namespace home_test
