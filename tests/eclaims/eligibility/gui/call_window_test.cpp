// The eligibility call from the window, through the real gateway, against the stand-in insurer
// on loopback: the answer shown, the log line first, the Final lock, and a call that brings no
// answer keeping the answer that is shown.

#include <QFile>
#include <QFileInfo>
#include "components/components.h"
#include "eclaims/hospitaldb/members.h"
#include "eclaims/hospitaldb/settings.h"
#include "eclaims/hospitaldb/userlog.h"

#include "call_fixture.h"
#include "platform/os/datetime.h"
#include "platform/os/os.h"
#include "support/insurer.h"

namespace {

using eclaims::frmEligibilityCheck;
using testsupport::EligibilityCall;

// Follows one Final call through the window, then uses the answer it brought to set up the
// discrepancy check. The second half depends on the first, since it reads the expected names from
// w.Result.
TEST_F(EligibilityCall, AFinalCallShowsTheAnswerLogsFirstAndLocksInitial) {
    const QString idNum = sampleAdmission();
    frmEligibilityCheck& w = ready(load(idNum));
    // Emptied after the load, so that the first row read below comes from the call and not from
    // opening the window.
    conn->Execute("DELETE FROM MEDICARE.tbMedEClaimsUserLogs");
    // Index 1 is the Final choice and index 0 the Initial one. After a Final call the Initial
    // button is disabled, so the admission cannot go back to an Initial call from this window.
    w.optCall[1]->setChecked(true);
    w.cmdCheck_Click();

    const QString text = w.txtServiceReponse->toPlainText();
    EXPECT_TRUE(text.startsWith("ELIGIBLE TO AVAIL PHILHEALTH BENEFITS? : ")) << text.toStdString();
    EXPECT_FALSE(w.Result.ReferenceNo.isEmpty());
    EXPECT_TRUE(text.contains("PBEF REFERENCE NO. : " + w.Result.ReferenceNo));
    EXPECT_EQ(w.txtQRCode->text(), w.Result.ReferenceNo);
    EXPECT_EQ(w.txtIDkey->text(), idNum);
    // A call changes what is shown, not what is stored: the answer counts as unsaved until the
    // save button or the closing prompt stores it.
    EXPECT_FALSE(w.IsSaved);
    EXPECT_TRUE(w.cmdPrintPbef->isEnabled());
    EXPECT_FALSE(w.optCall[0]->isEnabled());
    EXPECT_TRUE(w.optCall[1]->isChecked());
    ASSERT_FALSE(logActions().isEmpty());
    // The rows come in rowid order, so this checks that the call was logged before anything else
    // the press may have logged.
    EXPECT_EQ(logActions().first(), "GO-CALL");
    // True stands for the Final choice here, and the blank at the end is part of the logged text.
    EXPECT_TRUE(scalar("SELECT Description FROM MEDICARE.tbMedEClaimsUserLogs")
                    .endsWith("callType: True "));
    w.show();
    EXPECT_FALSE(testsupport::saveScreenshot(&w, "eligibility_after_final_call").isEmpty());
    w.hide();

    // The boxes made the answer's names, then a patient first name typed otherwise: only that
    // one is listed.
    const eclaims::Person& m = w.Result.Member.Member;
    const eclaims::Person& p = w.Result.Patient.Patient;
    w.txtMemInfo[0]->setText(w.Result.Member.MemberNumber);
    // Seven boxes get the answer's own value and one gets a changed one: an answered first name
    // JUAN is typed as JUANX. The single line FIRST NAME in the message then proves that the equal
    // boxes are left out.
    for (auto [box, value] : {std::pair{w.txtMemInfo[3], m.LastName},
                              {w.txtMemInfo[1], m.FirstName},
                              {w.txtMemInfo[2], m.MiddleName},
                              {w.txtMemInfo[4], m.Suffix},
                              {w.txtPatInfo[2], p.LastName},
                              {w.txtPatInfo[0], p.FirstName + "X"},
                              {w.txtPatInfo[1], p.MiddleName},
                              {w.txtPatInfo[3], p.Suffix}})
        box->setText(value);
    w.dtpMemBirthDate->setDate(platform::os::parseDateTime(m.BirthDate).date());
    w.dtpPatBirthDate->setDate(platform::os::parseDateTime(p.BirthDate).date());
    w.setEmployerText(0, w.Result.Employer.PEN);
    w.setEmployerText(1, w.Result.Employer.Name);
    // Drops the messages of the call, so that anyShown() and last() below speak of
    // ShowDiscrepancies alone.
    ui().clear();
    w.ShowDiscrepancies();
    ASSERT_TRUE(ui().anyShown());
    // An empty answered birth date never matches a picker.
    const QString memberBlock =
        m.BirthDate.isEmpty()
            ? "\r\n [[ MEMBER INFORMATION ]] - for correction \r\n* DATE OF BIRTH\r\n"
            : "";
    // The text is compared whole, so the order counts: member block, patient block, and the first
    // name before the birth date. When both answered birth dates are present, just the patient
    // heading and FIRST NAME follow the opening line.
    EXPECT_EQ(ui().last().text,
              "DISCREPANCIES ARE DETECTED BETWEEN THE REQUEST AND RESPONSE DATA...\r\n\r\n" +
                  memberBlock +
                  "\r\n [[ PATIENT INFORMATION ]] - for correction \r\n* FIRST NAME\r\n" +
                  (p.BirthDate.isEmpty() ? "* DATE OF BIRTH\r\n" : ""));
}

TEST_F(EligibilityCall, ACallThatBringsNoAnswerKeepsTheShownAnswer) {
    frmEligibilityCheck& w = ready(load(sampleAdmission()));
    w.cmdCheck_Click();
    // A copy, not a reference: compared with w.Result after the second call, it shows whether that
    // call touched the answer.
    const eclaims::EligibilityResult good = w.Result;
    ASSERT_FALSE(good.xml.isEmpty());
    const QString shown = w.txtServiceReponse->toPlainText();
    // Set by hand, because a call that brings an answer leaves the flag false. If the failing call
    // treated its empty result as a new answer, the flag would drop and closing would ask about
    // nothing new.
    w.IsSaved = true;

    // Moved after the first call, which needs the working server to bring the answer that must
    // survive.
    pointAtClosedPort();
    w.cmdCheck_Click();
    EXPECT_EQ(w.Result, good);
    EXPECT_EQ(w.txtServiceReponse->toPlainText(), shown);
    EXPECT_EQ(w.txtQRCode->text(), good.ReferenceNo);
    EXPECT_TRUE(w.IsSaved);
    EXPECT_EQ(w.ReasonValues.isEmpty(), false);
}

TEST_F(EligibilityCall, TheOnlineCheckStopsACallToAClosedPortBeforeTheLog) {
    frmEligibilityCheck& w = ready(load(sampleAdmission()));
    // Must come after the load and before the press, so that an empty log means the press itself
    // wrote nothing.
    conn->Execute("DELETE FROM MEDICARE.tbMedEClaimsUserLogs");
    const eclaims::EligibilityResult before = w.Result;
    // Turned on with the window already loaded, so the switch has to be read when the button is
    // pressed. It makes the press end at the offline message, before the GO-CALL row.
    turnOn(eclaims::OnlineCheckSwitch);
    pointAtClosedPort();
    w.cmdCheck_Click();
    EXPECT_EQ(ui().last().text, "PECWS is offline at the moment, please try again later");
    EXPECT_TRUE(logActions().isEmpty());
    EXPECT_EQ(w.Result, before);
}

// The admission's rows of the four saves.
struct StoredRows {
    int eligibility, finalCall;
};

TEST_F(EligibilityCall, AFinalCallSavedUnderTheFinalCallTableIsReadBackAndReopenedLocked) {
    namespace db = eclaims::modLocalDBData;
    turnOn(eclaims::FinalCallTableSwitch);
    const QString idNum = sampleAdmission();
    // The sample admission is chosen for having an eligibility row. Without this delete, the count
    // of 1 after the save could be that old row.
    conn->Execute("DELETE FROM MEDICARE.tbMedMemberEligibility WHERE IdNum = ?", {idNum});
    frmEligibilityCheck& w = ready(load(idNum));
    w.optCall[1]->setChecked(true);
    w.cmdCheck_Click();
    // Kept by value because load() below releases this window before the stored answer is compared
    // with it.
    const eclaims::EligibilityResult answer = w.Result;
    ASSERT_FALSE(answer.xml.isEmpty());
    ui().clear();
    // Goes through the button itself rather than its handler, so it also needs the button to be
    // enabled and connected.
    w.cmdSaveEligibility->click();

    EXPECT_EQ(ui().last().text, "Member eligibility information has been saved successfully.");
    EXPECT_TRUE(w.IsSaved);
    const QString pin = w.txtMemInfo[0]->text();
    // One save has to reach three tables: the eligibility row, the final-call row and the
    // relationship. The last two are also matched on the member's PIN, so a row stored under
    // another member would not count.
    EXPECT_EQ(count("MEDICARE.tbMedMemberEligibility", "IdNum = ?", {idNum}), 1);
    EXPECT_EQ(count("MEDICARE.tbMedEClaimsFinalCall", "IdNum = ? AND MemPin = ?", {idNum, pin}), 1);
    EXPECT_EQ(count("MEDICARE.tbMedRelationship", "IDNum = ? AND MemberNumber = ?", {idNum, pin}),
              1);
    EXPECT_EQ(db::IsFinalEligibility(idNum, pin), "1");
    EXPECT_EQ(db::GetStoredEligibilityResponse(idNum, pin, {}).ReferenceNo, answer.ReferenceNo);
    EXPECT_EQ(db::GetMemberInfo(pin).Member.LastName, w.txtMemInfo[3]->text());
    // Newest row first, so the value read is the last action logged, which is the save and not the
    // call before it.
    EXPECT_EQ(scalar("SELECT Action FROM MEDICARE.tbMedEClaimsUserLogs ORDER BY rowid DESC"),
              "SAVE-UPDATE-MEMBER-ELIGIBILTY");

    // Reopened: the stored answer shown, Final locked.
    const QString shown = w.txtServiceReponse->toPlainText();
    // From here on w must not be used, as load() releases the old window. What the new one shows
    // therefore comes from the database.
    frmEligibilityCheck& again = load(idNum);
    EXPECT_EQ(again.txtServiceReponse->toPlainText(), shown);
    EXPECT_EQ(again.txtQRCode->text(), answer.ReferenceNo);
    EXPECT_EQ(again.txtIDkey->text(), idNum);
    EXPECT_FALSE(again.optCall[0]->isEnabled());
    EXPECT_TRUE(again.optCall[1]->isChecked());
    EXPECT_TRUE(again.cmdPrintPbef->isEnabled());
    EXPECT_TRUE(again.IsSaved);
}

TEST_F(EligibilityCall, AFailedFinalCallWriteStoresNothingAndShowsNoSuccess) {
    turnOn(eclaims::FinalCallTableSwitch);
    const QString idNum = sampleAdmission();
    conn->Execute("DELETE FROM MEDICARE.tbMedMemberEligibility WHERE IdNum = ?", {idNum});
    frmEligibilityCheck& w = ready(load(idNum));
    w.optCall[1]->setChecked(true);
    w.cmdCheck_Click();
    ASSERT_FALSE(w.Result.xml.isEmpty());
    ui().clear();
    // Armed after the call, so that it hits the save alone. The failing statement is one of
    // several in the save, which tests that the save is all or nothing.
    conn->InjectFailure("INSERT INTO MEDICARE.tbMedEClaimsFinalCall", "disk I/O error");
    w.cmdSaveEligibility->click();
    conn->InjectFailure({});

    // Looks through every message, not just the last, since a success box followed by an error box
    // would also be wrong.
    for (const auto& m : ui().shown())
        EXPECT_NE(m.text, "Member eligibility information has been saved successfully.");
    EXPECT_FALSE(w.IsSaved);
    // With the sample's own row deleted above, 0 means that the eligibility row did not outlive
    // the failed final-call insert.
    EXPECT_EQ(count("MEDICARE.tbMedMemberEligibility", "IdNum = ?", {idNum}), 0);
    EXPECT_EQ(count("MEDICARE.tbMedEClaimsFinalCall", "IdNum = ?", {idNum}), 0);
    EXPECT_NE(scalar("SELECT Action FROM MEDICARE.tbMedEClaimsUserLogs ORDER BY rowid DESC"),
              "SAVE-UPDATE-MEMBER-ELIGIBILTY");
}

TEST_F(EligibilityCall, CloseAfterACallAsksAndYesSavesNoDoesNot) {
    // Taken once, before the loop: sampleAdmission() joins on the eligibility row deleted below,
    // so asking again could give a different admission.
    const QString idNum = sampleAdmission();
    // Yes comes last on purpose for the part after the loop: the row it saves is what the last
    // window loads, and so that window has nothing unsaved.
    for (const auto answer : {platform::ui::Answer::No, platform::ui::Answer::Yes}) {
        SCOPED_TRACE(answer == platform::ui::Answer::Yes ? "Yes" : "No");
        conn->Execute("DELETE FROM MEDICARE.tbMedMemberEligibility WHERE IdNum = ?", {idNum});
        frmEligibilityCheck& w = ready(load(idNum));
        w.cmdCheck_Click();
        ASSERT_FALSE(w.IsSaved);
        ui().clear();
        // The answer has to be queued before the exit, because the prompt is asked inside
        // cmdExit_Click.
        ui().queueAnswer(answer);
        w.cmdExit_Click();
        ASSERT_TRUE(ui().anyShown());
        EXPECT_EQ(ui().shown().first().title, "UNSAVED CHANGES");
        EXPECT_EQ(ui().shown().first().text,
                  "You have unsaved changes.\r\nDo you want to save the changes?");
        // Each round starts with no row, so No must leave 0 and Yes must leave 1.
        EXPECT_EQ(count("MEDICARE.tbMedMemberEligibility", "IdNum = ?", {idNum}),
                  answer == platform::ui::Answer::Yes ? 1 : 0);
        EXPECT_EQ(w.result(), QDialog::Rejected);
    }
    // Nothing unsaved: no prompt.
    frmEligibilityCheck& w = ready(load(idNum));
    ui().clear();
    w.cmdExit_Click();
    EXPECT_FALSE(ui().anyShown());
}

TEST_F(EligibilityCall, CloseWithNoAdmissionUnderTheSwitchClosesWithoutAsking) {
    turnOn(eclaims::EligibilityWithoutAdmissionSwitch);
    frmEligibilityCheck& w = load(QString());
    // With no admission to filter by, the whole table is counted before and after, which would
    // reveal a row stored under a blank number.
    const int stored = count("MEDICARE.tbMedMemberEligibility", "1 = 1", {});
    // As a call leaves it: an answer not saved, which the window has no admission to save to.
    w.IsSaved = false;
    ui().clear();
    w.cmdExit_Click();
    EXPECT_FALSE(ui().anyShown());
    EXPECT_EQ(w.result(), QDialog::Rejected);
    EXPECT_EQ(count("MEDICARE.tbMedMemberEligibility", "1 = 1", {}), stored);
}

TEST_F(EligibilityCall, EachCallKeepsTheQrRowOfTheAdmissionWithItsFirstDay) {
    const QString idNum = sampleAdmission();
    conn->Execute("DELETE FROM Patient_Files.tbQRCodes");
    frmEligibilityCheck& w = ready(load(idNum));
    EXPECT_TRUE(w.imgQR->pixmap().isNull());
    // The clock is fixed one day apart for the two calls, 1 May and then 2 May, so a first day
    // that was overwritten would show as a different TransDate.
    platform::os::setClock(QDateTime(QDate(2026, 5, 1), QTime(9, 0)));
    w.cmdCheck_Click();
    const QString ref = w.Result.ReferenceNo;
    ASSERT_FALSE(ref.isEmpty());
    EXPECT_EQ(w.QrImagePath, frmEligibilityCheck::QrFilePath(ref));
    QFile bitmap(w.QrImagePath);
    ASSERT_TRUE(bitmap.open(QIODevice::ReadOnly));
    // The same bytes are checked twice: they must begin with BM, the mark of a bitmap file, and
    // must equal the picture stored in the database row.
    const QByteArray bytes = bitmap.readAll();
    EXPECT_TRUE(bytes.startsWith("BM"));
    EXPECT_FALSE(w.imgQR->pixmap().isNull());
    const QString where =
        "TableName = 'tbMemberEligibility' AND ReportType = 'PrintPBEF' AND IDKey = ?";
    EXPECT_EQ(count("Patient_Files.tbQRCodes", where, {idNum}), 1);
    EXPECT_EQ(
        rows("SELECT QRCodeValue, QRCodeURL FROM Patient_Files.tbQRCodes WHERE " + where, {idNum}),
        QStringList{ref + "|" + ref});
    // Read through a record set rather than rows(), which gives strings, because the picture is
    // binary.
    auto stored =
        conn->OpenClient("SELECT QRCodeImage, TransDate FROM Patient_Files.tbQRCodes", {});
    ASSERT_FALSE(stored.eof());
    EXPECT_EQ(stored.value(0).toByteArray(), bytes);
    const QString firstDay = stored.value(1).toString();

    // A later call updates the row and keeps its first day.
    platform::os::setClock(QDateTime(QDate(2026, 5, 2), QTime(9, 0)));
    w.cmdCheck_Click();
    platform::os::setClock(QDateTime());
    EXPECT_EQ(count("Patient_Files.tbQRCodes", where, {idNum}), 1);
    EXPECT_EQ(scalar("SELECT TransDate FROM Patient_Files.tbQRCodes"), firstDay);
    // Together with the two checks above, this shows an update in place: still one row, the old
    // day, but the new reference number.
    EXPECT_EQ(scalar("SELECT QRCodeValue FROM Patient_Files.tbQRCodes"), w.Result.ReferenceNo);

    // Reopened: the picture made anew.
    frmEligibilityCheck& again = load(idNum);
    EXPECT_FALSE(again.imgQR->pixmap().isNull());
}

// QrFilePath is called without a window, so this test needs no hospital fixture.
TEST(EligibilityQrFile, TheBitmapNameIsMadeSafeWholeAndStaysInItsFolder) {
    const QString folder = QFileInfo(frmEligibilityCheck::QrFilePath("X")).absolutePath();
    EXPECT_EQ(QFileInfo(frmEligibilityCheck::QrFilePath("")).fileName(), "QR.bmp");
    // The mask keeps three permission bits, and an empty result means none is set: the group
    // cannot read the folder, and others can neither read nor write it.
    EXPECT_EQ(QFileInfo(folder).permissions() &
                  (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteOther),
              QFileDevice::Permissions());
    // Joined to the folder unchanged, the first would climb out of it, the second would name a
    // subfolder and the third the parent. Each must instead become one file name beginning with QR
    // in the same folder.
    for (const QString ref : {"../../etc/x", "A/B", ".."}) {
        const QFileInfo info(frmEligibilityCheck::QrFilePath(ref));
        EXPECT_EQ(info.absolutePath(), folder) << ref.toStdString();
        EXPECT_TRUE(info.fileName().startsWith("QR")) << ref.toStdString();
    }
}

}  // namespace
