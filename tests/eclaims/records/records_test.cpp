/*
 * Checks that the nested person records behave as plain values: a fresh one is empty down to its
 * innermost strings, and a copy shares nothing with its source.
 */
#include <gtest/gtest.h>

#include "eclaims/records/person_records.h"

using namespace eclaims;

namespace {

TEST(Records, ANewRecordIsEmptyToItsNestedFields) {
    const PatientInfo p;
    EXPECT_TRUE(p.Patient.Address.ZipCode.isEmpty());
    EXPECT_TRUE(p.Confinement.AdmissionDate.isEmpty());
    EXPECT_EQ(MemberInfo{}, MemberInfo{});
    EXPECT_TRUE(DoctorInfo{}.Doctor.LastName.isEmpty());
}

TEST(Records, ACopyOwnsItsNestedRecords) {
    PatientInfo original;
    original.Patient.Address.ZipCode = "4027";
    original.Confinement.AdmissionDate = "03/01/2025";
    PatientInfo copy = original;
    // The copy is changed after it is taken, so a shared nested address would make the original
    // read 1000 instead of 4027.
    copy.Patient.Address.ZipCode = "1000";
    copy.Confinement.AdmissionDate = "";
    EXPECT_EQ(original.Patient.Address.ZipCode, "4027");
    EXPECT_EQ(original.Confinement.AdmissionDate, "03/01/2025");

    MemberInfo m;
    m.Employer.PEN = "E-1";
    MemberInfo m2 = m;
    m2.Employer.PEN = "E-2";
    EXPECT_EQ(m.Employer.PEN, "E-1");
}

}  // namespace
