// The host's look-ups over the sample hospital: the ZIP table, the pick lists (a row chosen,
// or cancelled) and the claim-data object's member and employer records.

#include <gtest/gtest.h>

#include <QDialog>
#include <QTableWidget>

#include "host/app/host_objects.h"
#include "host/app/open_hospital.h"
#include "platform/db/db.h"
#include "platform/ui/modal.h"
#include "support/support.h"

namespace {

// Each test opens its own fresh copy through openHospital and uses the look-up objects that the
// hospital hands out, so they all share its connection.
struct HostLookups : ::testing::Test {
    testsupport::Sandbox sandbox;
    testsupport::TempDir dir;
    host::Hospital hospital;
    void SetUp() override {
        host::freshHospitalCopy(dir.path());
        hospital = host::openHospital(dir.path());
    }
    // The pick list's next opening chooses the row (0-based) and presses OK, or cancels.
    void pick(int row) {
        // Must be called before ShowList, which runs the dialog and returns only when it is
        // closed. The handler acts as the user inside that call.
        sandbox.modal().onRun("PickList", [row](QWidget* w) {
            auto* dialog = static_cast<QDialog*>(w);
            auto* list = dialog->findChild<QTableWidget*>("grdList");
            // Any negative row means cancel; the tests pass -1.
            if (row < 0) {
                dialog->reject();
                return;
            }
            list->selectRow(row);
            dialog->accept();
        });
    }
    // Gives the expected value straight from the tables. No row and a NULL both come back empty.
    QString first(const QString& sql, const platform::db::Params& params = {}) {
        auto rs = hospital.connection->OpenClient(sql, params);
        return rs.eof() ? QString() : rs.value(0).toString();
    }
};

TEST_F(HostLookups, TheZipLookUpKnowsTheSamplesPlacesOnly) {
    QString zip = "4027";
    ASSERT_TRUE(hospital.zipCode->Search(zip));
    EXPECT_EQ(hospital.zipCode->Town(), "CALAMBA CITY");
    EXPECT_EQ(hospital.zipCode->Province(), "LAGUNA");
    EXPECT_EQ(hospital.zipCode->Region(), "REGION IV-A");
    zip = "9999";
    EXPECT_FALSE(hospital.zipCode->Search(zip));
    // A failed search must also clear the result of the one before, or CALAMBA CITY would still be
    // shown for 9999.
    EXPECT_EQ(hospital.zipCode->Town(), "");
}

TEST_F(HostLookups, APickListGivesTheChosenRowsKeyAndNothingOnCancel) {
    pick(0);
    // Row 0 is the lowest ZIP code only if the list is sorted by it, so this checks the order as
    // well as the key returned.
    EXPECT_EQ(hospital.listZipCode->ShowList(),
              first("SELECT ZipCode FROM PATIENT_DATA.tbZipCode ORDER BY ZipCode"));
    pick(-1);
    EXPECT_EQ(hospital.listZipCode->ShowList(), "");

    pick(0);
    const QString member = hospital.memberList->ShowList("", "1");
    // The list was opened for member type 1, so whichever member stands first must have that type
    // in the table.
    EXPECT_EQ(first("SELECT MemberType FROM MEDICARE.tbMedMember WHERE MemberNumber = ?", {member}),
              "1");
    pick(0);
    EXPECT_FALSE(hospital.employerList->ShowList().isEmpty());
}

TEST_F(HostLookups, TheMemberRecordDescribesTheMemberAndItsEmployer) {
    // COALESCE treats a missing employer number like an empty one and skips both. The order makes
    // the choice the same on each run.
    QString number = first(
        "SELECT MemberNumber FROM MEDICARE.tbMedMember WHERE COALESCE(EmployerNum, '') <> '' "
        "ORDER BY MemberNumber LIMIT 1");
    auto member = hospital.medicare->member();
    ASSERT_TRUE(member->Search(number));
    EXPECT_EQ(member->MemberNumber(), number);
    EXPECT_FALSE(member->LastName().isEmpty());
    EXPECT_EQ(member->BirthDate().size(), 10);  // MM/dd/yyyy
    // The employer was not searched for separately: finding the member must have filled it in.
    EXPECT_FALSE(member->Employer()->EmployerName().isEmpty());
    QString unknown = "000000000000";
    EXPECT_FALSE(member->Search(unknown));
    QString employer = "NO-SUCH";
    EXPECT_FALSE(member->Employer()->Search(employer));
}

}  // namespace
