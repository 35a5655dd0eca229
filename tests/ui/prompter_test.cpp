// The Qt prompter and the notice windows, answered as a user would.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "ui/notice.h"
#include "ui/prompter.h"
#include "ui/services.h"
#include "ui/uitest.h"
#include "platform/files.h"
#include "support/tempdir.h"

namespace zelkor::ui {
namespace {

// Runs `act` on the modal window once it stands.
template <class W>
void whenShown(std::function<void(W*)> act) {
  // The timer fires only when an event loop runs, and the blocking dialog call starts that loop.
  // So this must be called before the dialog opens, and once for each dialog. `act` is copied
  // because the caller's function object may be gone by then.
  QTimer::singleShot(0, [act] {
    auto* w = qobject_cast<W*>(QApplication::activeModalWidget());
    // A modal window of another class also gives null here; the assert then leaves the lambda
    // before `act` can use the pointer.
    ASSERT_NE(w, nullptr);
    act(w);
  });
}

TEST(QtPrompter, BoxesShowTitleTextAndIconAsGivenAndAnswerYesOrNo) {
  QtPrompter p;
  struct Case {
    const char* name;
    QMessageBox::StandardButton press;
    bool expected;
  };
  for (Case c : {Case{"yes", QMessageBox::Yes, true}, Case{"no", QMessageBox::No, false}}) {
    SCOPED_TRACE(c.name);
    whenShown<QMessageBox>([c](QMessageBox* box) {
      EXPECT_EQ(box->windowTitle(), "Are you sure?");
      EXPECT_EQ(box->text(), "Delete <b>all</b>?");
      EXPECT_EQ(box->textFormat(), Qt::PlainText);  // a name is never markup
      EXPECT_EQ(box->icon(), QMessageBox::Question);
      EXPECT_EQ(box->standardButtons(), QMessageBox::Yes | QMessageBox::No);
      box->button(c.press)->click();
    });
    // The call blocks until the click queued above closes the box, so the checks inside the lambda
    // have run by the time the answer is compared.
    EXPECT_EQ(p.ask("Are you sure?", "Delete <b>all</b>?"), c.expected);
  }

  whenShown<QMessageBox>([](QMessageBox* box) {
    EXPECT_EQ(box->windowTitle(), "Info.");
    EXPECT_EQ(box->icon(), QMessageBox::Warning);
    box->button(QMessageBox::Ok)->click();
  });
  p.warn("No data for your selection!");
}

TEST(QtPrompter, InputGivesTheTextOrNothingWhenCancelled) {
  QtPrompter p;
  whenShown<QInputDialog>([](QInputDialog* d) {
    EXPECT_EQ(d->windowTitle(), "Rename");
    EXPECT_EQ(d->textValue(), "old");
    d->setTextValue("new name");
    d->accept();
  });
  EXPECT_EQ(p.input("Rename", "Name:", "old"), "new name");
  whenShown<QInputDialog>([](QInputDialog* d) { d->reject(); });
  // Cancelling gives no value at all, even though the field still held "old".
  EXPECT_EQ(p.input("Rename", "Name:", "old"), std::nullopt);
}

TEST(QtPrompter, OkCancelHasOkAsDefaultAndEscapeCancels) {
  QtPrompter p;
  struct Case {
    const char* name;
    bool ok;
  };
  for (Case c : {Case{"ok", true}, Case{"cancel", false}}) {
    SCOPED_TRACE(c.name);
    whenShown<QMessageBox>([c](QMessageBox* box) {
      EXPECT_EQ(box->windowTitle(), "Restore name");
      EXPECT_EQ(box->icon(), QMessageBox::Warning);
      EXPECT_EQ(box->standardButtons(), QMessageBox::Ok | QMessageBox::Cancel);
      // The default button is the one Enter presses and the escape button the one Escape presses.
      // No key is sent here; the test checks which buttons hold these roles.
      EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::Ok));
      EXPECT_EQ(box->escapeButton(), box->button(QMessageBox::Cancel));
      box->button(c.ok ? QMessageBox::Ok : QMessageBox::Cancel)->click();
    });
    EXPECT_EQ(p.okCancel("Restore name", "The current team's name will be restored to the default name!"), c.ok);
  }
}

TEST(QtPrompter, YesNoCancelGivesTheButtonPressedAndEscapeCancels) {
  QtPrompter p;
  struct Case {
    QMessageBox::StandardButton press;
    Answer expected;
  };
  for (Case c : {Case{QMessageBox::Yes, Answer::Yes}, Case{QMessageBox::No, Answer::No},
                 Case{QMessageBox::Cancel, Answer::Cancel}}) {
    SCOPED_TRACE(int(c.expected));
    whenShown<QMessageBox>([c](QMessageBox* box) {
      EXPECT_EQ(box->windowTitle(), "Export");
      EXPECT_EQ(box->textFormat(), Qt::PlainText);
      EXPECT_EQ(box->icon(), QMessageBox::Question);
      EXPECT_EQ(box->standardButtons(), QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
      EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::Yes));
      // Escape counts as Cancel, so it is not mistaken for a No.
      EXPECT_EQ(box->escapeButton(), box->button(QMessageBox::Cancel));
      box->button(c.press)->click();
    });
    EXPECT_EQ(p.yesNoCancel("Export", "Export the standard table?"), c.expected);
  }
}

TEST(QtPrompter, TheColourQuestionStartsFromTheColourAndGivesTheChoiceOrNothing) {
  QtPrompter p;
  whenShown<QColorDialog>([](QColorDialog* d) {
    // The three channels differ, so swapping any two of them on the way into the dialog would show
    // here.
    EXPECT_EQ(d->currentColor(), QColor(182, 250, 131));
    d->setCurrentColor(QColor(0, 0, 0));
    d->accept();
  });
  // Black is a real choice although all its channels are zero, and must not be confused with the
  // nullopt of a cancelled dialog. The extra parentheses keep the commas inside the braces from
  // splitting the macro's arguments.
  EXPECT_EQ(p.chooseColour("Colour", Rgb{182, 250, 131}), (Rgb{0, 0, 0}));
  whenShown<QColorDialog>([](QColorDialog* d) { d->reject(); });
  EXPECT_EQ(p.chooseColour("Colour", Rgb{1, 2, 3}), std::nullopt);
}

TEST(QtPrompter, SaveFileOffersTheNameAndAddsTheExtension) {
  QtPrompter p;
  const QString folder = QDir::tempPath();
  whenShown<QFileDialog>([&](QFileDialog* d) {
    EXPECT_EQ(d->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(d->labelText(QFileDialog::FileName), "Excel file:");
    EXPECT_TRUE(d->testOption(QFileDialog::DontConfirmOverwrite));  // exports replace the file
    // Stops the lambda before front() could be called on an empty list.
    ASSERT_FALSE(d->selectedFiles().isEmpty());
    EXPECT_EQ(QFileInfo(d->selectedFiles().front()).fileName(), "ZelkorExport.xls");
    // The name is chosen without an extension, so the result shows what gets added: "chosen" comes
    // back as "chosen.xls", in lower case although "XLS" was passed.
    d->selectFile(folder + "/chosen");
    // accept() is protected in QFileDialog but virtual, so calling it through the base still runs
    // the file dialog's own handling of the selection.
    static_cast<QDialog*>(d)->accept();  // as the Save button does
  });
  EXPECT_EQ(p.saveFile("Excel file:", (folder + "/ZelkorExport.xls").toStdString(), "XLS"),
            (folder + "/chosen.xls").toStdString());
  whenShown<QFileDialog>([](QFileDialog* d) { d->reject(); });
  EXPECT_EQ(p.saveFile("Excel file:", "ZelkorExport.xls", "XLS"), std::nullopt);
}

TEST(QtPrompter, TheFileDialogsGiveTheChosenPathOrNothing) {
  QtPrompter p;
  testing::TempDir dir("zk-dialogs");
  const QString existing = QString::fromStdString((dir / "my backup.7z").string());
  // The file has to exist: in ExistingFile mode the dialog does not accept a name it can't find,
  // and the blocking call would not return.
  makeRealFiles()->writeAll(existing.toStdString(), "7z");

  whenShown<QFileDialog>([&](QFileDialog* d) {
    EXPECT_EQ(d->windowTitle(), "Restore your files.");
    EXPECT_EQ(d->acceptMode(), QFileDialog::AcceptOpen);
    EXPECT_EQ(d->fileMode(), QFileDialog::ExistingFile);
    EXPECT_EQ(d->labelText(QFileDialog::FileName), "Restore the file:");
    EXPECT_EQ(d->labelText(QFileDialog::Accept), "Restore");
    // The one extension "7z" gives both parts of the filter, upper case in the label and lower
    // case in the pattern.
    EXPECT_EQ(d->nameFilters(), QStringList{"7Z files (*.7z)"});
    d->selectFile(existing);
    static_cast<QDialog*>(d)->accept();  // through QDialog: there it is public
  });
  EXPECT_EQ(p.openFile("Restore the file:", "Restore", "Restore your files.", "7z"), existing.toStdString());

  whenShown<QFileDialog>([&](QFileDialog* d) {
    EXPECT_EQ(d->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(d->labelText(QFileDialog::FileName), "Save the file:");
    EXPECT_EQ(d->defaultSuffix(), "7z");
    d->selectFile(QString::fromStdString((dir / "copy").string()));
    static_cast<QDialog*>(d)->accept();  // through QDialog: there it is public
  });
  EXPECT_EQ(p.saveFile("Save the file:", "zelkorbackupfile.7z", "7z"), (dir / "copy.7z").string());

  for (bool save : {false, true}) {
    SCOPED_TRACE(save);
    whenShown<QFileDialog>([](QFileDialog* d) { d->reject(); });
    EXPECT_EQ(save ? p.saveFile("Save the file:", "x.7z", "7z") : p.openFile("Restore the file:", "Restore", "t", "7z"),
              std::nullopt);
  }
}

TEST(QtPrompter, ATimedNoticeClosesByItselfOrOnOk) {
  QtPrompter p;
  QElapsedTimer t;
  t.start();
  p.tellFor(Icon::Warning, "Please wait!", "Closed in 1 second", 1);
  // The last argument is in seconds. The limit sits 100 ms below the full second to allow for a
  // timer that fires slightly early.
  EXPECT_GE(t.elapsed(), 900);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

  whenShown<QMessageBox>([](QMessageBox* box) {
    EXPECT_EQ(box->windowTitle(), "Please wait!");
    EXPECT_EQ(box->icon(), QMessageBox::Warning);
    box->button(QMessageBox::Ok)->click();
  });
  t.restart();
  // With a ten second limit, returning in under five shows that the click closed the notice and
  // not its timer.
  p.tellFor(Icon::Warning, "Please wait!", "Closed by OK", 10);
  EXPECT_LT(t.elapsed(), 5000);
}

TEST(Notice, SurveyRemembersTheTickAndOpensItsLink) {
  std::vector<QUrl> opened;
  // Records the link instead of starting a browser. Returning true reports a successful launch;
  // false would bring up a box with the address, as the opener's own test shows.
  QtUrlOpener urls([&](const QUrl& u) {
    opened.push_back(u);
    return true;
  });
  struct Case {
    bool ticked;
    const char* stored;
  };
  // The stored value is the reverse of the tick: ticking "do not show" stores "0", leaving it
  // clear stores "1".
  for (Case c : {Case{true, "0"}, Case{false, "1"}}) {
    std::vector<std::string> stored;
    // The dialog has no parent, so the unique_ptr owns it and it can still be queried after exec()
    // returns.
    std::unique_ptr<QDialog> d(makeSurveyNotice(nullptr, urls, "https://example.com/survey", QPixmap(),
                                                [&](const std::string& v) { stored.push_back(v); }));
    EXPECT_EQ(d->objectName(), "frmmessagesurvey");
    EXPECT_EQ(d->windowTitle(), "Support the project!");
    EXPECT_TRUE(d->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(d->windowFlags() & Qt::WindowMinMaxButtonsHint);
    whenShown<QDialog>([c](QDialog* dlg) {
      // Following the link must leave the notice open, as the tick box and the close button are
      // used after it. The tick is set before closing so that the stored value reflects it.
      dlg->findChild<QPushButton*>("hypSurvey")->click();
      dlg->findChild<QCheckBox*>("chkDoNotShow")->setChecked(c.ticked);
      auto* close = dlg->findChild<QPushButton*>("cmdClose");
      EXPECT_EQ(close->text(), "Close this window ");
      close->click();
    });
    d->exec();
    // Comparing the whole list also proves that the callback ran exactly once per showing.
    EXPECT_EQ(stored, std::vector<std::string>{c.stored});
    EXPECT_EQ(d->property("closeValue").toString().toStdString(), c.stored);
  }
  // One click on the link in each of the two rounds.
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[0].toString(), "https://example.com/survey");
}

TEST(Notice, SeasonAndFilterNoticesCloseWithTheirButtons) {
  std::string stored;
  std::unique_ptr<QDialog> season(makeSeasonNotice(nullptr, [&](const std::string& v) { stored = v; }));
  EXPECT_EQ(season->windowTitle(), "Important !");
  whenShown<QDialog>([](QDialog* d) { d->findChild<QPushButton*>("cmdClose")->click(); });
  season->exec();
  EXPECT_EQ(stored, "1");

  std::unique_ptr<QDialog> filter(makeFilterNotice(nullptr, QPixmap()));
  EXPECT_EQ(filter->objectName(), "frmmessagefilter");
  whenShown<QDialog>([](QDialog* d) { d->findChild<QPushButton*>("cmdOK")->click(); });
  // The OK button has to end the dialog as accepted, not merely close it, since exec() returns
  // that result.
  EXPECT_EQ(filter->exec(), QDialog::Accepted);
}

}  // namespace
}  // namespace zelkor::ui
