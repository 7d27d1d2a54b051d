// The member PIN and doctor accreditation-number windows: the required boxes, the answers that
// close the window and those that are only shown, the online check of the PIN window, and the
// record each opener reads back after a number, Cancel and the close box.

#include <gtest/gtest.h>

#include <QTest>

#include "eclaims/common/globals.h"
#include "eclaims/webservice/gui/lookup_fixture.h"

namespace {

using eclaims::DoctorInfo;
using eclaims::MemberInfo;
using platform::ui::Icon;
using testsupport::LookupFixture;
using testsupport::texts;
using testsupport::whenOpened;
using W = eclaims::PersonNumberWindow;
// Exercises the two uses of one window class, each with its own shared instance chosen by kPin or
// kPan. Some tests load a record into the instance and call its click handler directly; others
// register a script with whenOpened and go through OpenMemberPin or OpenDoctorPan, which return
// the record. The gateway's answers are scripted before the click, and the tests judge by the
// calls it received, the messages shown, whether the window is still visible and what the record
// holds afterwards.
constexpr W::Use kPin = W::Use::MemberPin;
constexpr W::Use kPan = W::Use::DoctorPan;

// Fills each box and gives an old number, so a test can tell a replaced number from a kept one.
// MemberType has no box here and shows whether such fields survive the round trip.
MemberInfo juan() {
    MemberInfo m;
    m.MemberNumber = "OLD PIN";
    m.MemberType = "S";
    m.Member.LastName = "DELA CRUZ";
    m.Member.FirstName = "JUAN";
    m.Member.MiddleName = "SANTOS";
    m.Member.Suffix = "JR.";
    m.Member.BirthDate = "03/15/1980";
    return m;
}

// The suffix stays empty, which makes this a complete record for the doctor window all the same,
// since that box is not required.
DoctorInfo ricardo() {
    DoctorInfo d;
    d.DoctorId = "1001";
    d.TaxNumber = "123456789000";
    d.PhilHealthNum = "OLD";
    d.Doctor.LastName = "SANTOS";
    d.Doctor.FirstName = "RICARDO";
    d.Doctor.MiddleName = "LIM";
    d.Doctor.BirthDate = "04/12/1970";
    return d;
}

// Both accessors reach shared instances that outlast a single load, so a second load in the same
// test reuses the window. The base TearDown releases them, which keeps one test's record out of
// the next.
struct PersonNumberWindows : LookupFixture {
    W& pin() { return W::instance(kPin); }
    W& pan() { return W::instance(kPan); }
    // The record is set before Load, which fills the boxes from it. Showing the window here,
    // without its opener, leaves the test in control, so it can click and then read isVisible.
    void loadPin(const MemberInfo& m) {
        pin().SetMemberInfo(m);
        pin().Load();
        pin().show();
    }
    // Follows the same order as loadPin: record, Load, show.
    void loadPan(const DoctorInfo& d) {
        pan().SetDoctorInfo(d);
        pan().Load();
        pan().show();
    }
};

TEST_F(PersonNumberWindows, LoadShowsTheRecordAndEditsFollowIntoIt) {
    loadPin(juan());
    EXPECT_EQ(pin().windowTitle(), "PIN Verification Utility");
    EXPECT_EQ(pin().fraInfo->title(), "MEMBER INFORMATION");
    // Each use names the window and its controls as its own.
    EXPECT_EQ(pin().objectName(), "frmPinVerificationUtility");
    EXPECT_EQ(pin().txtInfo[W::kMemberLastName]->objectName(), "txtMemInfo_2");
    EXPECT_EQ(pin().dtpBirthDate->objectName(), "dtpMemBirthDate");
    EXPECT_EQ(pin().cmdGet->objectName(), "cmdGetMemberPin");
    EXPECT_EQ(pin().cmdGet->text(), "&Get Member PIN");
    EXPECT_EQ(pan().objectName(), "frmDocAccredicationNumberUtility");
    EXPECT_EQ(pan().windowTitle(), "Doctor Accreditation Number Utility");
    EXPECT_EQ(pan().fraInfo->objectName(), "fraDoctorInfo");
    EXPECT_EQ(pan().fraInfo->title(), "DOCTOR INFORMATION");
    EXPECT_EQ(pan().txtInfo[W::kDoctorTin]->objectName(), "txtDocInfo_0");
    EXPECT_EQ(pan().cmdGet->objectName(), "cmdGetDoctorrPan");
    EXPECT_EQ(pan().cmdGet->text(), "&Get Doctor PAN");
    EXPECT_EQ(pin().txtInfo[W::kMemberFirstName]->text(), "JUAN");
    EXPECT_EQ(pin().txtInfo[W::kMemberMiddleName]->text(), "SANTOS");
    EXPECT_EQ(pin().txtInfo[W::kMemberLastName]->text(), "DELA CRUZ");
    EXPECT_EQ(pin().txtInfo[W::kMemberSuffix]->text(), "JR.");
    EXPECT_EQ(pin().dtpBirthDate->date(), QDate(1980, 3, 15));

    pin().txtInfo[W::kMemberMiddleName]->setText("REYES");
    // Day and month are both below 13, so a swapped order would show: 3 February 1981 must come
    // back month first, as 02/03/1981.
    pin().dtpBirthDate->setDate(QDate(1981, 2, 3));
    const MemberInfo edited = pin().GetMemberInfo();
    EXPECT_EQ(edited.Member.MiddleName, "REYES");
    EXPECT_EQ(edited.Member.BirthDate, "02/03/1981");
    EXPECT_EQ(edited.MemberType, "S") << "fields not shown travel through";

    // A birth date the picker cannot take still opens the window; the record keeps it.
    DoctorInfo odd = ricardo();
    odd.Doctor.BirthDate = "NOT A DATE";
    loadPan(odd);
    EXPECT_EQ(pan().txtInfo[W::kDoctorTin]->text(), "123456789000");
    EXPECT_EQ(pan().txtInfo[W::kDoctorMiddleName]->text(), "LIM");
    EXPECT_EQ(pan().GetDoctorInfo().Doctor.BirthDate, "NOT A DATE");
    // A date given in another form is held as the picker shows it.
    odd.Doctor.BirthDate = "1970-04-12";
    // Loads the same instance again, so the picker has to move on from whatever the unreadable
    // date left in it.
    loadPan(odd);
    EXPECT_EQ(pan().dtpBirthDate->date(), QDate(1970, 4, 12));
    EXPECT_EQ(pan().GetDoctorInfo().Doctor.BirthDate, "04/12/1970");
}

TEST_F(PersonNumberWindows, TheFirstEmptyRequiredBoxGetsTheFocusAndNothingIsSent) {
    testsupport::showActive(pin());
    // Each row empties one box of an otherwise complete record, so the focus can be put down to
    // that box alone.
    const struct {
        int emptyBox;
        int focused;
    } pinCases[] = {
        {W::kMemberFirstName, W::kMemberFirstName},
        {W::kMemberLastName, W::kMemberLastName},
    };
    for (const auto& c : pinCases) {
        MemberInfo m = juan();
        // Loading again refills the box that the previous pass cleared; without it the second pass
        // would have two empty boxes.
        loadPin(m);
        pin().txtInfo[c.emptyBox]->clear();
        pin().cmdGet_Click();
        EXPECT_EQ(pin().focusWidget(), pin().txtInfo[c.focused]) << c.emptyBox;
    }
    // Blanks count as content; the middle name and suffix are not required.
    loadPin(juan());
    pin().txtInfo[W::kMemberFirstName]->setText(" ");
    pin().txtInfo[W::kMemberMiddleName]->clear();
    pin().txtInfo[W::kMemberSuffix]->clear();
    EXPECT_TRUE(pin().ValidateInfo());

    // Unlike the member window, this one also requires the middle name.
    for (int box : {W::kDoctorTin, W::kDoctorLastName, W::kDoctorFirstName, W::kDoctorMiddleName}) {
        loadPan(ricardo());
        pan().txtInfo[box]->clear();
        pan().cmdGet_Click();
        EXPECT_EQ(pan().focusWidget(), pan().txtInfo[box]) << box;
    }
    loadPan(ricardo());
    pan().txtInfo[W::kDoctorSuffix]->clear();
    EXPECT_TRUE(pan().ValidateInfo());

    // None of the clicks above reached the gateway, and none raised a message: the focus is the
    // window's whole response to an empty box.
    EXPECT_FALSE(asked("GetMemberPIN"));
    EXPECT_FALSE(asked("GetDoctorPAN"));
    EXPECT_FALSE(ui().anyShown());
}

TEST_F(PersonNumberWindows, ANumberClosesTheWindowAnythingElseIsShown) {
    // Dashes are taken out of an answer before it is used: 1905-1234-5678 becomes 190512345678 and
    // closes the window, NO RECORD-FOUND is shown as NO RECORDFOUND, and --- ends up the same as
    // an empty answer. For an empty one the member window shows a message without text, while the
    // doctor window has wording of its own.
    const struct {
        QString answer;
        bool closes;
        QString stored;  // the number field afterwards
        QString pinMessage, panMessage;
    } cases[] = {
        {"1905-1234-5678", true, "190512345678", "", ""},
        {"NO RECORD-FOUND", false, "", "NO RECORDFOUND", "NO RECORDFOUND"},
        {"", false, "", "", "NO RECORD FOUND."},
        {"---", false, "", "", "NO RECORD FOUND."},
    };
    for (const auto& c : cases) {
        gateway->answer("GetMemberPIN", c.answer);
        gateway->answer("GetDoctorPAN", c.answer);
        // Messages are dropped at the start of each round, so the count of two below belongs to
        // this answer alone.
        ui().clear();

        loadPin(juan());
        pin().cmdGet_Click();
        EXPECT_EQ(pin().isVisible(), !c.closes) << c.answer;
        // A closed window is hidden but its instance remains, so the record can still be read.
        // When the answer is no number the old one stays; the stored column matters just for the
        // closing row.
        EXPECT_EQ(pin().GetMemberInfo().MemberNumber, c.closes ? c.stored : QString("OLD PIN"));

        loadPan(ricardo());
        pan().cmdGet_Click();
        EXPECT_EQ(pan().isVisible(), !c.closes) << c.answer;
        EXPECT_EQ(pan().GetDoctorInfo().PhilHealthNum, c.closes ? c.stored : QString("OLD"));

        if (c.closes) {
            EXPECT_FALSE(ui().anyShown()) << c.answer;
        } else {
            // One message from each window, in the order of the clicks: the member window's first,
            // then the doctor window's.
            ASSERT_EQ(ui().shown().size(), 2) << c.answer;
            EXPECT_EQ(ui().shown()[0].text, c.pinMessage);
            EXPECT_EQ(ui().shown()[0].icon, Icon::Information);
            EXPECT_EQ(ui().shown()[1].text, c.panMessage);
            EXPECT_EQ(ui().shown()[1].icon, Icon::Information);
        }
    }
    // What was sent: the record as the boxes and the picker hold it.
    EXPECT_EQ(texts(gateway->argsOf("GetMemberPIN")).mid(3),
              (QStringList{"DELA CRUZ", "JUAN", "SANTOS", "JR.", "03/15/1980"}));
    // The first three arguments are skipped. The doctor's birth date goes out with dashes,
    // 04/12/1970 as 04-12-1970, whereas the member's keeps its slashes; the empty text before it
    // is the missing suffix.
    EXPECT_EQ(texts(gateway->argsOf("GetDoctorPAN")).mid(3),
              (QStringList{"123456789000", "SANTOS", "RICARDO", "LIM", "", "04-12-1970"}));
    // Four answers on two windows make eight clicks, and each must have undone its own wait,
    // including those that ended in a message.
    EXPECT_EQ(ui().waitDepth(), 0);
}

TEST_F(PersonNumberWindows, OnlyThePinWindowChecksTheServiceFirst) {
    // Both answers are in place before the check goes offline, so a question that is not asked
    // cannot be put down to a missing answer.
    gateway->answer("GetMemberPIN", "190512345678");
    gateway->answer("GetDoctorPAN", "123456789012");
    onlineCheckOffline();
    loadPin(juan());
    pin().cmdGet_Click();
    EXPECT_FALSE(asked("GetMemberPIN"));
    EXPECT_EQ(ui().last().text, testsupport::kOfflineMessage);
    EXPECT_TRUE(pin().isVisible());

    // The accreditation-number window asks all the same.
    loadPan(ricardo());
    pan().cmdGet_Click();
    EXPECT_TRUE(asked("GetDoctorPAN"));
    EXPECT_EQ(pan().GetDoctorInfo().PhilHealthNum, "123456789012");

    // The same record and the same click now succeed, which shows that the check, and nothing in
    // the record, held the question back.
    onlineCheckReachable();
    loadPin(juan());
    pin().cmdGet_Click();
    EXPECT_EQ(pin().GetMemberInfo().MemberNumber, "190512345678");
}

TEST_F(PersonNumberWindows, TheOpenersReadBackWhatEachWayOfClosingLeaves) {
    gateway->answer("GetMemberPIN", "1905-1234-5678");
    // The dashes sit elsewhere than in the member number, yet the result is again the bare digits,
    // 123456789012.
    gateway->answer("GetDoctorPAN", "1234-5678901-2");

    // The PIN window: a PIN found, Cancel keeping the edits, the close box.
    const struct {
        const char* what;
        std::function<void(W&)> script;
        QString number;
    } pinCases[] = {
        {"Get", [](W& w) { w.cmdGet->click(); }, "190512345678"},
        {"Cancel", [](W& w) { w.cmdCancel->click(); }, "OLD PIN"},
        {"the close box", [](W& w) { w.close(); }, "OLD PIN"},
    };
    for (const auto& c : pinCases) {
        bool closed = false;
        // The script is registered before the opener is called and runs while the window is open.
        // It edits the middle name first, so each way of closing is also tested for what it does
        // to an edit.
        whenOpened<W>(sandbox, "frmPinVerificationUtility", [&](W& w) {
            w.txtInfo[W::kMemberMiddleName]->setText("REYES");
            c.script(w);
            // Has to be read here, because the opener releases the window before it returns.
            closed = !w.isVisible();
        });
        const MemberInfo back = W::OpenMemberPin(juan());
        EXPECT_TRUE(closed) << c.what;
        EXPECT_EQ(back.MemberNumber, c.number) << c.what;
        EXPECT_EQ(back.Member.MiddleName, "REYES") << c.what;
        EXPECT_EQ(back.Member.LastName, "DELA CRUZ") << c.what;
        // Without the keep argument the window is gone after the opener returns, so the next pass
        // starts with a new instance.
        EXPECT_FALSE(W::exists(kPin)) << c.what;
    }

    // The accreditation-number window: Cancel empties all but the doctor id.
    whenOpened<W>(sandbox, "frmDocAccredicationNumberUtility", [](W& w) { w.cmdCancel->click(); });
    // Comparing whole records means that each field other than the id must come back empty, the
    // number and birth date included.
    DoctorInfo emptied;
    emptied.DoctorId = "1001";
    EXPECT_EQ(W::OpenDoctorPan(ricardo()), emptied);

    whenOpened<W>(sandbox, "frmDocAccredicationNumberUtility", [](W& w) {
        w.txtInfo[W::kDoctorSuffix]->setText("III");
        w.close();
    });
    // The close box keeps both the edit and the number the record came with.
    DoctorInfo asEdited = ricardo();
    asEdited.Doctor.Suffix = "III";
    EXPECT_EQ(W::OpenDoctorPan(ricardo()), asEdited);

    // Kept for the next opening, which shows the new doctor.
    whenOpened<W>(sandbox, "frmDocAccredicationNumberUtility", [](W& w) { w.cmdGet->click(); });
    // Passing true keeps the instance alive after the opener returns, which the next line depends
    // on.
    EXPECT_EQ(W::OpenDoctorPan(ricardo(), true).PhilHealthNum, "123456789012");
    ASSERT_TRUE(W::exists(kPan));
    DoctorInfo other = ricardo();
    other.Doctor.LastName = "CRUZ";
    QString shownLastName;
    // The box is read before the window closes, to see what the kept window shows on its second
    // opening.
    whenOpened<W>(sandbox, "frmDocAccredicationNumberUtility", [&](W& w) {
        shownLastName = w.txtInfo[W::kDoctorLastName]->text();
        w.close();
    });
    // The number found for the previous doctor must not leak: closing without a search returns the
    // OLD that came with this record.
    EXPECT_EQ(W::OpenDoctorPan(other, true).PhilHealthNum, "OLD");
    EXPECT_EQ(shownLastName, "CRUZ");

    // The kept window goes with the module.
    eclaims::UnloadModule();
    EXPECT_FALSE(W::exists(kPan));
}

TEST_F(PersonNumberWindows, AKeptWindowNeverShowsThePreviousDoctorsBirthDate) {
    // Opens the window on a record, notes the date the picker shows and leaves by the close box.
    // It also checks that the record returns with its birth date text unchanged, even where the
    // picker could not take it, so each call below tests both things.
    const auto shownBirthDate = [this](const DoctorInfo& d, bool keep) {
        QDate shown;
        whenOpened<W>(sandbox, "frmDocAccredicationNumberUtility", [&](W& w) {
            shown = w.dtpBirthDate->date();
            w.close();
        });
        const DoctorInfo back = W::OpenDoctorPan(d, keep);
        EXPECT_EQ(back.Doctor.BirthDate, d.Doctor.BirthDate) << "the record keeps what it got";
        return shown;
    };
    // A different doctor without a birth date, so the picker has nothing to take from the record.
    DoctorInfo undated = ricardo();
    undated.Doctor.LastName = "CRUZ";
    undated.Doctor.BirthDate = "";
    // Opened without keeping, before the other doctor has been shown, this gives the reference
    // date. The test compares against it instead of assuming what an undated window displays.
    const QDate fresh = shownBirthDate(undated, false);

    EXPECT_EQ(shownBirthDate(ricardo(), true), QDate(1970, 4, 12));
    ASSERT_TRUE(W::exists(kPan));
    // The kept window last showed 12 April 1970, so the picker has to be put back when the new
    // record has no date.
    EXPECT_EQ(shownBirthDate(undated, true), fresh) << "as a fresh window shows it";
    // If the reference happened to be that same day, the comparison above could not tell a reset
    // picker from a leftover date.
    EXPECT_NE(fresh, QDate(1970, 4, 12));
    // Also after a birth date the picker cannot take.
    EXPECT_EQ(shownBirthDate(ricardo(), true), QDate(1970, 4, 12));
    // The kept window has just been given a readable date again, so a leftover would show here
    // too.
    undated.Doctor.BirthDate = "NOT A DATE";
    EXPECT_EQ(shownBirthDate(undated, true), fresh);
    // The last opening kept its window, so there is still an instance to drop.
    W::release(kPan);
}

TEST_F(PersonNumberWindows, KeyFiltersAndEnterToTheNextBox) {
    // An empty record leaves the boxes empty, so what the test types is their whole content.
    loadPin({});
    testsupport::showActive(pin());
    // Top to bottom, which is also the tab order: last, first, middle name, suffix, birth date.
    pin().txtInfo[W::kMemberLastName]->setFocus();
    QTest::keyClicks(pin().txtInfo[W::kMemberLastName], "dela cruz");
    QTest::keyClick(pin().txtInfo[W::kMemberLastName], Qt::Key_Return);
    // Runs pending events before the focus is read, so a focus change that was queued counts as
    // well.
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), pin().txtInfo[W::kMemberFirstName]);
    EXPECT_EQ(pin().GetMemberInfo().Member.LastName, "DELA CRUZ");
    pin().txtInfo[W::kMemberSuffix]->setFocus();
    QTest::keyClick(pin().txtInfo[W::kMemberSuffix], Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), pin().dtpBirthDate);
    // From the date picker, the last input, Enter goes on to the button without pressing it.
    QTest::keyClick(pin().dtpBirthDate, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), pin().cmdGet);
    EXPECT_FALSE(asked("GetMemberPIN")) << "Enter only moves the focus";

    loadPan({});
    testsupport::showActive(pan());
    pan().txtInfo[W::kDoctorTin]->setFocus();
    // The number box lets digits and the point through and drops the rest: 123-456a.7 loses the
    // dash and the letter and becomes 123456.7.
    QTest::keyClicks(pan().txtInfo[W::kDoctorTin], "123-456a.7");
    EXPECT_EQ(pan().txtInfo[W::kDoctorTin]->text(), "123456.7");
    pan().txtInfo[W::kDoctorFirstName]->setFocus();
    // Name boxes keep the point and the blank and only raise the case.
    QTest::keyClicks(pan().txtInfo[W::kDoctorFirstName], "ma. elena");
    EXPECT_EQ(pan().GetDoctorInfo().Doctor.FirstName, "MA. ELENA");
}

TEST_F(PersonNumberWindows, Screenshots) {
    // An answer that is no number leaves the window open, so the picture shows it with the record
    // still in its boxes.
    gateway->answer("GetMemberPIN", "NO RECORD FOUND");
    loadPin(juan());
    pin().cmdGet_Click();
    EXPECT_FALSE(testsupport::saveScreenshot(&pin(), "lookup_member_pin").isEmpty());
    loadPan(ricardo());
    EXPECT_FALSE(testsupport::saveScreenshot(&pan(), "lookup_doctor_pan").isEmpty());
}

}  // namespace
