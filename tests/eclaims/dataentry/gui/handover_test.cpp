// The hand-over of the claim data to the host's claim-data object (the host's recording
// stand-in), the header read back from it, and the save as a whole: what a failure leaves, and a
// fresh opening after a save.

#include "eclaims/dataentry/charges.h"
#include "eclaims/dataentry/diagnosis_lines.h"
#include "eclaims/dataentry/doctor_fees.h"
#include "eclaims/dataentry/gui/dataentry_fixture.h"
#include "eclaims/widgets/window_common.h"
#include "platform/os/os.h"

namespace {

using eclaims::frmDataEntry;
using testsupport::DataEntryFixture;
using testsupport::kAdmission;
namespace de = eclaims::dataentry;

// Builds a complete claim around the admission: an infant patient, the parent as member, the
// member's employer, and one doctor taken from the sample hospital. The tests then load the window
// and follow its data to the host's object and the tables.
struct DataEntryHandOver : DataEntryFixture {
    // Read from the sample data in SetUp, so that the expected values follow whatever doctor is
    // stored there.
    QString doctorCode, doctorName, doctorTin, doctorPhic;

    void SetUp() override {
        DataEntryFixture::SetUp();
        // Pins today to five days after the discharge, so that dates and ages do not depend on the
        // day of the run.
        platform::os::setClock(QDateTime(QDate(2026, 3, 10), QTime(9, 0)));
        // A patient five months old, child of a member with an employer.
        conn->Execute(
            "INSERT INTO PATIENT_DATA.tbmaster (HospNum, LastName, FirstName, MiddleName, "
            "BirthDate, Sex, HouseStreet, Barangay, ZipCode) VALUES ('H1', 'DELA CRUZ', 'ANA', "
            "'REYES', ?, 'F', '12 RIZAL ST', 'POBLACION', '4027')",
            {QDateTime(QDate(2025, 10, 1), QTime())});
        // The admission time has odd seconds on purpose of comparison: the tests expect 08:15:30
        // to come through whole.
        conn->Execute(
            "INSERT INTO PATIENT_DATA.tbpatient (HospNum, IdNum, AdmDate, DcrDate) "
            "VALUES ('H1', ?, ?, ?)",
            {kAdmission, QDateTime(QDate(2026, 3, 2), QTime(8, 15, 30)),
             QDateTime(QDate(2026, 3, 5), QTime(14, 0))});
        conn->Execute(
            "INSERT INTO MEDICARE.tbMedEmployer (EmployerNum, Name, Address) VALUES "
            "('EMP-T27', 'ACME TRADING', 'MAKATI CITY')");
        conn->Execute(
            "INSERT INTO MEDICARE.tbMedMember (MemberNumber, FirstName, MiddleName, LastName, "
            "MemberType, HouseStreet, Barangay, ZipCode, BirthDate, Sex, EmployerNum) VALUES "
            "('MEM-T27', 'JUAN', 'SANTOS', 'DELA CRUZ', 'S', '12 RIZAL ST', 'POBLACION', "
            "'4027', ?, 'M', 'EMP-T27')",
            {QDateTime(QDate(1980, 5, 6), QTime())});
        // Links the admission to the member, whose own row names the employer; the window reaches
        // both from the admission number.
        conn->Execute(
            "INSERT INTO MEDICARE.tbMedRelationship (IDNum, MemberNumber, Relationship) "
            "VALUES (?, 'MEM-T27', 'C')",
            {kAdmission});
        // The ordering makes it the same doctor in each run. Missing tax and PhilHealth numbers
        // are turned into empty texts, the form in which they are compared later.
        auto rs = conn->OpenClient(
            "SELECT DoctorID, TRIM(LastName || ', ' || FirstName || ' ' || MiddleName), "
            "COALESCE(TaxNumber, ''), COALESCE(PhilHealthNum, '') FROM BUILD_FILE.tbCoDoctor ORDER "
            "BY DoctorID LIMIT 1");
        doctorCode = rs.value(0).toString();
        doctorName = rs.value(1).toString();
        doctorTin = rs.value(2).toString();
        doctorPhic = rs.value(3).toString();
    }
    // Saves through the button of the shown window; true when the window closed.
    bool save() {
        testsupport::showActive(*window);
        window->cmdAction[frmDataEntry::kSave]->click();
        // Lets events still waiting be handled before the visibility is read as the result.
        QCoreApplication::processEvents();
        return !window->isVisible();
    }
    // Writes the name as well, since setting cells directly does not run the doctor look-up. The
    // amounts agree: 500 and 1000 make 1500.
    void fillDoctorRow(int row) {
        eclaims::CellEditSheet& g = *window->geDoctors;
        g.setCellText(row, de::kDocCode, doctorCode);
        g.setCellText(row, de::kDocName, doctorName);
        g.setCellText(row, de::kDocActual, "1500");
        g.setCellText(row, de::kDocPhilHealth, "500");
        g.setCellText(row, de::kDocPatient, "1000");
    }
    // Writes the record the host's object keeps, one row per member. It has to be there before the
    // window loads, because the header is read back from it then.
    void storeHostRecord(const QList<std::pair<QString, QString>>& members) {
        for (const auto& [member, value] : members)
            conn->Execute(
                "INSERT INTO MEDICARE.tbHostClaimRecord (IdNum, Member, Value) VALUES (?, ?, ?)",
                {kAdmission, member, value});
    }
};

// The host has no record of this admission, so the header comes from the patient and member tables
// and every slot is added anew. Checked in turn are the order of the members, their values and
// types, the diagnoses, the charges, the doctors and the final store.
TEST_F(DataEntryHandOver, ANewHostObjectGetsEveryMemberInTheHostsOrderAndStoresThem) {
    window->Load();
    // Drops what loading recorded, so that the first entry is the first member handed over.
    medicare().clearRecorded();
    // The blanks around the text must be gone by the time the host gets it.
    window->txtAdmDiagnosis->setText("  FEVER  ");
    grid().setCellText(1, de::kDiagText, "PNEUMONIA");
    grid().setCellText(1, de::kDiagIcd, "J18.9");
    fillDoctorRow(1);
    // The hospital's line: 10000 before and 8000 after the discount, of which 3000 is the benefit
    // and 5000 is left to the patient.
    window->gePHICCoPay->setCellText(de::kHciRow, de::kPayActual, "10000");
    window->gePHICCoPay->setCellText(de::kHciRow, de::kPayAfterDiscount, "8000");
    window->gePHICCoPay->setCellText(de::kHciRow, de::kPayBenefit, "3000");
    window->gePHICCoPay->setCellText(de::kHciRow, de::kPayLeft, "5000.00");
    ASSERT_TRUE(window->AddMedicareData());

    // The order is part of the check: the list is compared with the start of the recorded
    // settings, position by position.
    const QStringList header{"idNum",
                             "HospNum",
                             "LastName",
                             "FirstName",
                             "MiddleName",
                             "member.MemberNumber",
                             "AdmissionDate",
                             "DischargedDate",
                             "relationShip",
                             "Condition",
                             "CaseType",
                             "PTB",
                             "Sex",
                             "Age",
                             "user.PostUser.userID",
                             "HouseStreet",
                             "Barangay",
                             "ZipCode",
                             "Diagnosis.AdmissionDiagnosis",
                             "member.memberType",
                             "member.LastName",
                             "member.FirstName",
                             "member.MiddleName",
                             "member.HouseStreet",
                             "member.Barangay",
                             "member.ZipCode",
                             "member.BirthDate",
                             "member.Employer.EmployerNumber",
                             "member.Employer.EmployerName",
                             "member.Employer.Address"};
    // Settings only; the calls that add diagnoses and doctors are looked at separately below.
    const QStringList set = membersSet();
    EXPECT_EQ(set.mid(0, header.size()), header);
    // Pairs by position with the first names of the header list. The blank after DELA CRUZ is the
    // one that joins last name and suffix, here with an empty suffix.
    const QStringList expected{"900001",
                               "H1",
                               "DELA CRUZ ",
                               "ANA",
                               "REYES",
                               "MEM-T27",
                               "03/02/2026 08:15:30",
                               "03/05/2026 14:00:00",
                               "C",
                               "D",
                               "O",
                               "0",
                               "F"};
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_EQ(valuesOf(header[i]), QVariantList{expected[i]}) << header[i];
    // Five months old: a number, 0.
    EXPECT_EQ(valuesOf("Age"), QVariantList{QVariant(0)});
    // Variants holding different number types can compare equal, so the type is checked on its
    // own.
    EXPECT_EQ(valuesOf("Age")[0].metaType(), QMetaType::fromType<int>());
    EXPECT_EQ(valuesOf("user.PostUser.userID"), QVariantList{hospital.user->EmployeeCode()});
    EXPECT_EQ(valuesOf("Diagnosis.AdmissionDiagnosis"), QVariantList{"FEVER"});
    EXPECT_EQ(valuesOf("member.Employer.EmployerName"), QVariantList{"ACME TRADING"});

    // Every one of the 29 diagnosis rows is added, the empty ones as empty texts.
    const auto adds = callsOf("Diagnosis.FinalDiagnosis.add");
    // Stops here on a wrong count, as the checks below index up to the last entry.
    ASSERT_EQ(adds.size(), 29);
    // The numbers handed over start at 1, so entry 0 of the list is diagnosis 1.
    EXPECT_EQ(adds[0], (QVariantList{1, "PNEUMONIA"}));
    EXPECT_EQ(adds[28], (QVariantList{29, ""}));
    EXPECT_EQ(valuesOf("Diagnosis.FinalDiagnosis(1).IcdCode"), QVariantList{"J18.9"});
    EXPECT_EQ(valuesOf("Diagnosis.FinalDiagnosis(29).IcdCode"), QVariantList{""});

    // The position would be -1 if the member had never been set; the check keeps the comparison
    // below from starting there.
    const int claim = int(set.indexOf("Charges.Claim.ActualRoomAndBoard"));
    ASSERT_GT(claim, 0);
    // Three groups of five items give the 15 names expected in one unbroken run, all the actual
    // amounts first, then Medicare's, then the patient's.
    QStringList claimMembers;
    for (const char* group : {"Actual", "Medicare", "Patient"})
        for (const char* item : {"RoomAndBoard", "Drugs", "Others", "OR", "OutsideCharges"})
            claimMembers << QString("Charges.Claim.%1%2").arg(group, item);
    EXPECT_EQ(set.mid(claim, 15), claimMembers);
    // The hospital's line is handed over as room and board. The actual amount is the one before
    // the discount, 10000 and not 8000.
    EXPECT_EQ(valuesOf("Charges.Claim.ActualRoomAndBoard"), QVariantList{10000.0});
    EXPECT_EQ(valuesOf("Charges.Claim.MedicareRoomAndBoard"), QVariantList{3000.0});
    EXPECT_EQ(valuesOf("Charges.Claim.PatientRoomAndBoard"), QVariantList{5000.0});
    // Nothing was entered for this item, and it is still set, to 0.
    EXPECT_EQ(valuesOf("Charges.Claim.PatientOutsideCharges"), QVariantList{0});

    // A new object: every slot is added, with its fallback date.
    const auto physicians = callsOf("Doctors.Physician.add");
    // Only one doctor was entered, yet both physician slots are added, the second with an empty
    // code.
    ASSERT_EQ(physicians.size(), 2);
    // In order: slot, name, code, services, date, actual fee, PhilHealth share, patient share, tax
    // number, PhilHealth number. No date was entered, so the physician's fallback of 1 January
    // 1900 stands in.
    EXPECT_EQ(physicians[0], (QVariantList{1, doctorName, doctorCode, "", QDate(1900, 1, 1), 1500.0,
                                           500.0, 1000.0, doctorTin, doctorPhic}));
    EXPECT_EQ(physicians[1][2], "");
    ASSERT_EQ(callsOf("Doctors.Surgeon.add").size(), 4);
    ASSERT_EQ(callsOf("Doctors.Anesthesiologist.add").size(), 4);
    // Entry 3 is the fourth surgeon and value 4 its date. Surgeons and anesthesiologists fall back
    // to 30 December 1899, day zero of OLE dates, not to the physicians' date.
    EXPECT_EQ(callsOf("Doctors.Surgeon.add")[3][4], QDate(1899, 12, 30));
    EXPECT_EQ(callsOf("Doctors.Anesthesiologist.add")[0][4], QDate(1899, 12, 30));
    // The store has to come last, when every member has been given.
    EXPECT_EQ(medicare().recorded().back().member, "SaveDataNew");
    EXPECT_EQ(scalar("SELECT Value FROM MEDICARE.tbHostClaimRecord WHERE IdNum = ? AND "
                     "Member = 'Doctors.Physician(1).DocCode'",
                     {kAdmission}),
              doctorCode);
}

// Here the host already has a record with one physician. Its values take precedence over the
// patient tables when loading, and on saving the existing slot is changed while the missing one is
// added.
TEST_F(DataEntryHandOver, TheHostsRecordFillsTheHeaderAndItsOnePhysicianIsUpdatedThenOneAdded) {
    // Marks the patient's last name as ending in a suffix, which lets SANTOS JR. be taken apart on
    // loading.
    conn->Execute(
        "INSERT INTO MEDICARE.tbMedMemberEligibility (IdNum, PatientHasSuffix) "
        "VALUES (?, 1)",
        {kAdmission});
    // The names and dates differ from those in the patient tables, so the checks show which source
    // was used.
    storeHostRecord({{"idNum", kAdmission},
                     {"FirstName", "PEDRO"},
                     {"MiddleName", "LUNA"},
                     {"LastName", "SANTOS JR."},
                     {"AdmissionDate", "03/01/2026 07:05:09"},
                     {"DischargedDate", "03/04/2026 16:30:00"},
                     {"Diagnosis.AdmissionDiagnosis", "DENGUE"},
                     {"Doctors.Physician(1).DocCode", "OLD"}});
    window->Load();
    EXPECT_EQ(window->txtPatInfo[0]->text(), "PEDRO");
    EXPECT_EQ(window->txtPatInfo[1]->text(), "LUNA");
    // The stored last name is split: the suffix goes to its own box and SANTOS remains.
    EXPECT_EQ(window->txtPatInfo[2]->text(), "SANTOS");
    EXPECT_EQ(window->txtPatInfo[3]->text(), "JR.");
    EXPECT_EQ(window->dtpAdmitted->date(), QDate(2026, 3, 1));
    EXPECT_EQ(window->dpAdmTime->time(), QTime(7, 5, 9));
    EXPECT_EQ(window->dtpDischarged->date(), QDate(2026, 3, 4));
    EXPECT_EQ(window->dpDcrTime->time(), QTime(16, 30));
    EXPECT_EQ(window->txtAdmDiagnosis->text(), "DENGUE");
    EXPECT_TRUE(eclaims::gSuffixForPatient);
    EXPECT_TRUE(eclaims::gPatientHasSuffix);

    medicare().clearRecorded();
    fillDoctorRow(1);
    // Row 1 goes to the physician slot the host has. Row 6 becomes the second physician, which it
    // lacks.
    fillDoctorRow(6);
    ASSERT_TRUE(window->AddMedicareData());
    // Joined again from the two boxes, with one blank between them.
    EXPECT_EQ(valuesOf("LastName"), QVariantList{"SANTOS JR."});
    // Slot 1 is updated in place, in the host's order; its date stays (no services performed).
    QStringList slot1;
    // Cuts the name at its dots and keeps the third part on, so Doctors.Physician(1).DocName
    // becomes DocName.
    for (const QString& m : membersSet())
        if (m.startsWith("Doctors.Physician(1).")) slot1 << m.section('.', 2);
    EXPECT_EQ(slot1, (QStringList{"DocName", "DocCode", "ServicePerformed", "ActualPf",
                                  "MedicarePF", "PatientPf", "TinNumber", "PHICNumber"}));
    EXPECT_EQ(valuesOf("Doctors.Physician(1).DocCode"), QVariantList{doctorCode});
    EXPECT_EQ(valuesOf("Doctors.Physician(1).ActualPf"), QVariantList{1500.0});
    const auto added = callsOf("Doctors.Physician.add");
    // One add where a new object gets two, since slot 1 exists already.
    ASSERT_EQ(added.size(), 1);
    EXPECT_EQ(added[0][0], 2);
    EXPECT_EQ(added[0][2], doctorCode);
}

// Lets the save fail once in the module's own doctor table and once in the host's store. Either
// way both sides must hold exactly what they held before, and the window must stay open with the
// user's entries.
TEST_F(DataEntryHandOver, AFailedStepKeepsTheWindowOpenWithTheStoredDataAsBefore) {
    const struct {
        const char* failing;  // the statement made to fail
        const char* message;  // part of the message shown
    } cases[] = {
        {"INSERT INTO MEDICARE.tbMedDoctors", "injected failure"},
        {"INSERT INTO MEDICARE.tbHostClaimRecord", "could not be stored by the host"},
    };
    // A doctor saved earlier, whose row must survive a save that fails while replacing it.
    conn->Execute(
        "INSERT INTO MEDICARE.tbMedDoctors (IdNum, DocCode, DoctorType, DocCount) "
        "VALUES (?, 'KEPT', 'P', 1)",
        {kAdmission});
    storeHostRecord({{"idNum", kAdmission}, {"Diagnosis.AdmissionDiagnosis", "BEFORE"}});
    // Taken once before the first attempt and used for both cases; sorted, so that the two
    // readings can be compared.
    const QStringList hostBefore =
        rows("SELECT Member, Value FROM MEDICARE.tbHostClaimRecord ORDER BY Member");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.failing);
        // Each case starts from the stored data, free of what was typed in the case before.
        reopen();
        fillDoctorRow(1);
        window->txtAdmDiagnosis->setText("AFTER");
        window->txtNTPCardNo->setText("NTP-9");
        // Forgets earlier messages, so that the last one belongs to this save.
        ui().clear();
        conn->InjectFailure(c.failing);
        EXPECT_FALSE(save());
        // Ends the injection before the checks read the tables and the next case loads its window.
        conn->InjectFailure("");
        EXPECT_TRUE(window->isVisible());
        // What the user typed is still there, although none of it was stored.
        EXPECT_EQ(window->txtAdmDiagnosis->text(), "AFTER");
        EXPECT_EQ(rows("SELECT DocCode FROM MEDICARE.tbMedDoctors WHERE IdNum = ?", {kAdmission}),
                  QStringList{"KEPT"});
        // No such row existed before, so a count above 0 would be a half-finished save.
        EXPECT_EQ(count("MEDICARE.tbMedConfinementInfo", "IdNum = ?", {kAdmission}), 0);
        EXPECT_EQ(rows("SELECT Member, Value FROM MEDICARE.tbHostClaimRecord ORDER BY Member"),
                  hostBefore);
        // The text of the last message is read next, which needs at least one.
        ASSERT_FALSE(ui().shown().isEmpty());
        EXPECT_TRUE(ui().last().text.contains(c.message)) << ui().last().text;
        // A failure must take the wait frame down too, or the open window would still look busy.
        EXPECT_FALSE(window->fraWait->isWaiting());
        EXPECT_EQ(window->fraWait->pos(), QPoint(eclaims::Twips(4080), eclaims::Twips(10000)));
        // The failed save left the window open; it is put away before the next case replaces it.
        window->hide();
    }
}

// Follows one entry through every section: typed into a loaded window, saved with the button, then
// read by a second window that knows only what was stored.
TEST_F(DataEntryHandOver, ASavedEntryComesBackWholeInAFreshOpening) {
    // Replaces the counter with one known value, from which the batch number 37 expected at the
    // end is taken.
    conn->Execute("DELETE FROM MEDICARE.tbMedIndexNumber");
    conn->Execute("INSERT INTO MEDICARE.tbMedIndexNumber (TransNum) VALUES ('37')");
    window->Load();
    window->txtPatInfo[3]->setText("");
    window->txtAdmDiagnosis->setText("COUGH");
    // Typed in row 2 with row 1 left empty, so it has to come back in row 1.
    grid().setCellText(2, de::kDiagText, "PNEUMONIA");
    grid().setCellText(2, de::kDiagIcd, "J18.9");
    window->optDisposition[1]->click();
    window->txtNTPCardNo->setText("NTP-1");
    // Doctors keep their row, unlike the diagnoses: this one is looked for in row 7 again.
    fillDoctorRow(7);
    window->chkEmergency->setChecked(true);
    window->gePHICCoPay->setCellText(de::kHciRow, de::kPayActual, "10000");
    window->gePHICCoPay->setCellText(de::kHciRow, de::kPayAfterDiscount, "8000");
    window->gePHICCoPay->setCellText(de::kHciRow, de::kPayBenefit, "3000");
    window->gePHICCoPay->setCellText(de::kHciRow, de::kPayLeft, "5000.00");
    window->gePHICCoPay->setCellText(de::kHciRow, de::kPayMember, "X");
    window->txtPurchases[0]->setText("250");
    window->dtpBatchDate->setDate(QDate(2026, 3, 9));
    // The counter is not reset here, so only the difference made by the save is compared.
    const int waitCalls = ui().waitCalls();
    ASSERT_TRUE(save());
    EXPECT_EQ(ui().waitCalls() - waitCalls, 2) << "the wait frame shown for the save, then hidden";
    // Back at zero: each showing of the wait state was matched by a hiding.
    EXPECT_EQ(ui().waitDepth(), 0);

    // Takes a new window, so that the values below cannot be leftovers in the old one's controls.
    reopen();
    EXPECT_EQ(window->txtPatInfo[0]->text(), "ANA");
    EXPECT_EQ(window->txtPatInfo[2]->text(), "DELA CRUZ");
    EXPECT_EQ(window->txtPatInfo[3]->text(), "");
    EXPECT_EQ(window->dtpAdmitted->date(), QDate(2026, 3, 2));
    EXPECT_EQ(window->dpAdmTime->time(), QTime(8, 15, 30));
    EXPECT_EQ(window->txtAdmDiagnosis->text(), "COUGH");
    EXPECT_EQ(grid().CellText(1, de::kDiagText), "PNEUMONIA");
    EXPECT_EQ(grid().CellText(1, de::kDiagIcd), "J18.9");
    EXPECT_TRUE(window->optDisposition[1]->isChecked());
    EXPECT_EQ(window->txtNTPCardNo->text(), "NTP-1");
    EXPECT_EQ(window->geDoctors->CellText(7, de::kDocCode), doctorCode);
    EXPECT_EQ(window->geDoctors->CellText(7, de::kDocName), doctorName);
    // Compared as numbers, because the text may come back with other decimals than were typed.
    EXPECT_EQ(window->geDoctors->CellText(7, de::kDocPatient).toDouble(), 1000.0);
    EXPECT_TRUE(window->chkEmergency->isChecked());
    EXPECT_FALSE(window->chkPhilHealthIsEnough->isChecked());
    EXPECT_EQ(window->gePHICCoPay->CellText(de::kHciRow, de::kPayActual).toDouble(), 10000.0);
    EXPECT_EQ(window->gePHICCoPay->CellText(de::kHciRow, de::kPayLeft).toDouble(), 5000.0);
    EXPECT_EQ(window->gePHICCoPay->CellText(de::kHciRow, de::kPayMember), "X");
    EXPECT_EQ(window->txtPurchases[0]->text().toDouble(), 250.0);
    // The test never typed a batch number; the save took it from the counter.
    EXPECT_EQ(window->txtBatchNo->text(), "37");
    EXPECT_EQ(window->dtpBatchDate->date(), QDate(2026, 3, 9));
    // Covers the whole test: neither loading, saving nor reopening may have shown a message.
    EXPECT_FALSE(ui().anyShown());
}

}  // namespace
