// The rows the patient list and the problem chooser show, and what the list hands over of a
// found patient.

#include <gtest/gtest.h>

#include "eclaims/eligibility/eligibility.h"

namespace {

using eclaims::PatientInfo;

TEST(PatientListRows, ShowTheNumberNameBirthDateAndSexOfAFoundPatient) {
    PatientInfo p;
    p.HospNum = "9990";
    // The values go by position: PIN, first name, last name, middle name, suffix, birth date, sex,
    // address. The last name comes before the middle one.
    p.Patient = {"190011112222", "JOSE", "O'NEIL", "DELA CRUZ", "JR.", "", "M", {}};
    const struct {
        QString birth, shown;
    } dates[] = {
        {"01/26/1967", "01-26-1967"},
        {"1967-01-26 00:00:00", "01-26-1967"},  // any other layout the general way
        {"02/30/2001", ""},                     // no such day
        {"", ""},
    };
    for (const auto& d : dates) {
        p.Patient.BirthDate = d.birth;
        // The row is passed counted from zero and shown counted from one, so 4 gives "5". An
        // impossible day such as February 30 gives an empty cell and is not rolled over into
        // March.
        EXPECT_EQ(eclaims::PatientListRow(p, 4),
                  (QStringList{"5", "9990", "O`NEIL JR., JOSE DELA CRUZ", d.shown, "MALE"}))
            << d.birth.toStdString();
    }
}

TEST(PatientListRows, PickingCopiesOnlyTheListedFieldsOfTheFirstMatch) {
    // Each field gets a value, so one copied by mistake shows up in the comparison.
    PatientInfo a;
    a.HospNum = "10";
    a.IdNum = "880001";
    a.PatientType = "0";
    a.Confinement = {"01/01/2026", "01/02/2026"};
    a.Patient = {"PIN",   "ANA",
                 "REYES", "CRUZ",
                 "",      "03/15/1980",
                 "F",     {"12 RIZAL ST.", "PARIAN", "CALAMBA", "LAGUNA", "4027", "IV-A"}};
    // Both records share number "10" and differ only in first name, so ANA in the result proves
    // that the first match wins.
    PatientInfo b = a;
    b.Patient.FirstName = "BEA";
    const PatientInfo picked = eclaims::PickPatient({a, b}, "10");
    PatientInfo expected;
    expected.HospNum = "10";
    expected.Patient = {"", "ANA",        "REYES", "CRUZ",
                        "", "03/15/1980", "F",     {"12 RIZAL ST.", "PARIAN", "", "", "4027", ""}};
    EXPECT_EQ(picked, expected);
    // An unknown or empty number gives a blank record, not the nearest patient.
    EXPECT_EQ(eclaims::PickPatient({a}, "11"), PatientInfo{});
    EXPECT_EQ(eclaims::PickPatient({a}, ""), PatientInfo{});
}

}  // namespace
