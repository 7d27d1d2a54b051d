/*
 * Builds the world in layers: SetUp hands the hospital's objects to the eclaims globals and
 * installs the look-up windows, and a test may then swap most of those globals with useFakes().
 * The fakes share one pattern, in which Search() remembers the record it found and the getters
 * read that record. User rights are written to the database and loaded again by rights(), before
 * load() opens a new window for an admission. Each load() releases the window before it, so values
 * needed later must be copied out first.
 */
#pragma once
// The eligibility window's test world: a fresh sample hospital with the host's own objects
// handed over (member types, ZIP codes, member and employer lists, claim-data object), and
// scripted stand-ins for the look-ups that answer from queues (an empty queue cancels), so
// that the asking-again loops end.

#include <gtest/gtest.h>

#include <QHash>
#include <QStringList>
#include <deque>
#include <memory>

#include "eclaims/common/clsUserAccess.h"
#include "eclaims/common/globals.h"
#include "eclaims/eligibility/gui/frmEligibilityCheck.h"
#include "eclaims/hospital_fixture.h"
#include "eclaims/webservice/gui/frmEmployerSearch.h"
#include "eclaims/webservice/gui/install.h"
#include "eclaims/webservice/gui/person_number_window.h"
#include "eclaims/widgets/window_common.h"
#include "host/app/host_objects.h"
#include "support/gui/host_hospital.h"
#include "support/gui/window.h"

namespace testsupport {

// Answers from a queue; "" (cancel) when it is empty. Counts the times it was shown.
struct AnswerQueue {
    // Served from the front, so tests push the answers in the order in which the look-ups will
    // ask.
    std::deque<QString> answers;
    int shown = 0;
    QString next() {
        // Counted before the queue is checked, so a cancelled showing counts too: with one answer
        // queued, two calls give that answer and then an empty string, and shown is 2.
        ++shown;
        if (answers.empty()) return QString();
        QString a = answers.front();
        answers.pop_front();
        return a;
    }
};

// Being both the host interface and the queue, one object can be handed to the window while the
// test fills its answers and reads its count.
struct FakeListZipCode : eclaims::IListZipCode, AnswerQueue {
    QString hostObjectName() const override { return "FakeListZipCode"; }
    QString ShowList() override { return next(); }
};

struct FakeEmployerList : eclaims::IEmployerList, AnswerQueue {
    QString hostObjectName() const override { return "FakeEmployerList"; }
    QString ShowList() override { return next(); }
};

struct FakeMemberList : eclaims::IMemberList, AnswerQueue {
    // The second argument of each ShowList() call in order, repeats included, so a test can check
    // which key the window asked with. The first argument is ignored.
    QStringList typeKeys;
    QString hostObjectName() const override { return "FakeMemberList"; }
    QString ShowList(const QString&, const QString& key) override {
        typeKeys << key;
        return next();
    }
};

struct Place {
    QString town, province, region;
};

struct FakeZipCode : eclaims::IZipCode {
    QHash<QString, Place> known;
    // Each ZIP code asked for, found or not, in the order of asking.
    QStringList searched;
    Place found;
    QString hostObjectName() const override { return "FakeZipCode"; }
    bool Search(QString& zip) override {
        searched << zip;
        // An unknown code gives an empty Place, so after a failed search the getters return blanks
        // and not the town of the search before.
        found = known.value(zip);
        return known.contains(zip);
    }
    QString Town() const override { return found.town; }
    QString Province() const override { return found.province; }
    QString Region() const override { return found.region; }
};

struct FakeEmployer : eclaims::IMedicareEmployer {
    QHash<QString, eclaims::EmployerInfo> known;
    eclaims::EmployerInfo current;
    bool Search(QString& number) override {
        current = known.value(number);
        return known.contains(number);
    }
    QString EmployerNumber() const override { return current.PEN; }
    QString EmployerName() const override { return current.Name; }
    QString Address() const override { return current.Address; }
};

struct FakeMember : eclaims::IMedicareMember {
    QHash<QString, eclaims::MemberInfo> known;
    eclaims::MemberInfo current;
    // One object for the life of the fake, refilled by each search, so a pointer taken from
    // Employer() follows the latest member found.
    std::shared_ptr<FakeEmployer> employer = std::make_shared<FakeEmployer>();
    bool Search(QString& number) override {
        current = known.value(number);
        // Hands over the employer with the member, so its getters work without a Search() of their
        // own. An unknown member clears both.
        employer->current = current.Employer;
        return known.contains(number);
    }
    QString MemberNumber() const override { return current.MemberNumber; }
    QString FirstName() const override { return current.Member.FirstName; }
    QString MiddleName() const override { return current.Member.MiddleName; }
    QString LastName() const override { return current.Member.LastName; }
    QString HouseStreet() const override { return current.Member.Address.HouseStreet; }
    QString Barangay() const override { return current.Member.Address.Barangay; }
    QString ZipCode() const override { return current.Member.Address.ZipCode; }
    QString BirthDate() const override { return current.Member.BirthDate; }
    std::shared_ptr<eclaims::IMedicareEmployer> Employer() const override { return employer; }
};

struct FakeMedicare : eclaims::IMedicare {
    // member() gives out this same object each time, so the result of a Search() is still there at
    // the next member() call.
    std::shared_ptr<FakeMember> theMember = std::make_shared<FakeMember>();
    QString hostObjectName() const override { return "FakeMedicare"; }
    std::shared_ptr<eclaims::IMedicareMember> member() const override { return theMember; }
};

struct EligibilityWindowFixture : HospitalFixtureOver<HostHospital> {
    void SetUp() override {
        // Must run first, as the hospital whose objects are handed over below is made ready there.
        HospitalFixtureOver::SetUp();
        eclaims::gMedicareType = hospital.memberTypes;
        eclaims::gZipCode = hospital.zipCode;
        eclaims::gListZipCode = hospital.listZipCode;
        eclaims::gMemberList = hospital.memberList;
        eclaims::gEmployerList = hospital.employerList;
        eclaims::gMedicare = hospital.medicare;
        // The PIN and employer look-ups the window opens, as the host installs them.
        eclaims::InstallWebServiceWindows();
    }
    void TearDown() override {
        // The reverse of SetUp: the look-ups are uninstalled and the windows released while the
        // hospital and its connection still exist, and the base is taken down last.
        eclaims::UninstallWebServiceWindows();
        eclaims::frmEligibilityCheck::release();
        eclaims::PersonNumberWindow::release(eclaims::PersonNumberWindow::Use::MemberPin);
        eclaims::frmEmployerSearch::release();
        HospitalFixtureOver::TearDown();
    }

    // The scripted look-ups in place of the host's.
    std::shared_ptr<FakeZipCode> zips = std::make_shared<FakeZipCode>();
    std::shared_ptr<FakeListZipCode> zipList = std::make_shared<FakeListZipCode>();
    std::shared_ptr<FakeMemberList> memberList = std::make_shared<FakeMemberList>();
    std::shared_ptr<FakeEmployerList> employerList = std::make_shared<FakeEmployerList>();
    std::shared_ptr<FakeMedicare> medicare = std::make_shared<FakeMedicare>();
    // Call it after SetUp, which would otherwise put the host's objects back. The member types are
    // not replaced and stay the host's.
    void useFakes() {
        eclaims::gZipCode = zips;
        eclaims::gListZipCode = zipList;
        eclaims::gMemberList = memberList;
        eclaims::gEmployerList = employerList;
        eclaims::gMedicare = medicare;
    }

    // The user's rights "6" and "8", as the rights table stores them, loaded.
    void rights(bool finalCall, bool patientEdit) {
        // Deleting before inserting leaves one row for each code, however often this is called.
        // For example, rights(true, false) stores status 1 for "6" and 0 for "8".
        for (auto [code, allowed] : {std::pair{"6", finalCall}, std::pair{"8", patientEdit}}) {
            conn->Execute(
                "DELETE FROM MEDICARE.tbMedEClaimsUserAccess WHERE UserId = ? AND Code = ?",
                {hospital.user->EmployeeCode(), QString(code)});
            conn->Execute(
                "INSERT INTO MEDICARE.tbMedEClaimsUserAccess (UserId, Code, Status) "
                "VALUES (?, ?, ?)",
                {hospital.user->EmployeeCode(), QString(code), allowed ? 1 : 0});
        }
        // The rights are held in memory, so the new rows count only once the old object is dropped
        // and the settings are loaded again.
        eclaims::gUserAccess.reset();
        eclaims::UserAccessRights().LoadSettings(hospital.user->EmployeeCode());
    }

    // The window loaded as its opener leaves it, not shown.
    eclaims::frmEligibilityCheck& load(const QString& idNum, const QString& ppCode = {},
                                       const QString& ppDescription = {}) {
        eclaims::frmEligibilityCheck::release();
        eclaims::frmEligibilityCheck& w = eclaims::frmEligibilityCheck::instance();
        // The number and the two texts are set before Load(), so that they are in place when it
        // fills the window.
        w.IdNumber = idNum;
        w.setPPCode(ppCode);
        w.setPPDescription(ppDescription);
        w.Load();
        return w;
    }

    // A sample admission whose member has an employer and a ZIP code, with an eligibility row.
    QString sampleAdmission() {
        // The inner joins drop admissions lacking any of the three rows, and COALESCE makes a NULL
        // count as blank. The fixed order gives the same admission on each call while the data
        // stays the same, but a test that deletes its eligibility row must keep the number it got.
        return scalar(
            "SELECT r.IDNum FROM MEDICARE.tbMedRelationship r "
            "JOIN MEDICARE.tbMedMember m ON m.MemberNumber = r.MemberNumber "
            "JOIN MEDICARE.tbMedMemberEligibility e ON e.IdNum = r.IDNum "
            "WHERE COALESCE(m.EmployerNum, '') <> '' AND COALESCE(m.ZipCode, '') <> '' "
            "AND COALESCE(r.Relationship, '') <> '' ORDER BY r.IDNum LIMIT 1");
    }
};

}  // namespace testsupport
