/*
 * Checks how the maternity record, CF3_OLD under CF3, is built from the claim's main row and from
 * the dated visits of list 5. The first group of tests sets up a row and the list answers, calls
 * WriteCf3Old directly on an empty CF3 and compares the outline or single attributes. Called that
 * way the writer throws on a NULL prenatal date and leaves the part already written in place. The
 * second group generates whole documents, where the last period decides whether a claim has a CF3
 * at all and the same NULL date ends the generation with one failure.
 */
#include <gtest/gtest.h>

#include "eclaims/claimdoc/claim_end_sections_fixture.h"

using namespace testsupport;

namespace {

// The main row's text columns of the maternity record.
const QStringList kTextColumns = {"ChiefComplaint",
                                  "BriefHistory",
                                  "COURSEWARD",
                                  "PertinentFindings",
                                  "BP",
                                  "CR",
                                  "RR",
                                  "Temp",
                                  "HEENT",
                                  "ChestLungs",
                                  "CVS",
                                  "Abdomen",
                                  "GUIE",
                                  "SkinExtremities",
                                  "NeuroExam",
                                  "MCPOrientation",
                                  "VitalSigns",
                                  "PregnancyLowRisk",
                                  "MenarcheAge",
                                  "ObstetricG",
                                  "ObstetricP",
                                  "Obstetric_T",
                                  "Obstetric_P",
                                  "Obstetric_A",
                                  "Obstetric_L",
                                  "MultiplePregnancy",
                                  "OvarianCyst",
                                  "MyomaUteri",
                                  "PlacentaPrevia",
                                  "Miscarriages",
                                  "StillBirth",
                                  "PreEclampsia",
                                  "Eclampsia",
                                  "PrematureContraction",
                                  "Hypertension",
                                  "HeartDisease",
                                  "Diabetes",
                                  "ThyroidDisaster",
                                  "Obesity",
                                  "Asthma",
                                  "Epilepsy",
                                  "RenalDisease",
                                  "BleedingDisorders",
                                  "PreviousCS",
                                  "UterineMyomectomy",
                                  "DeliveryTime",
                                  "DeliveryObstetricIndex",
                                  "DeliveryAOGLMPx",
                                  "DeliveryManner",
                                  "DeliveryPresentation",
                                  "DeliveryFetalOutcome",
                                  "DeliverySex",
                                  "DeliveryBirthWeight",
                                  "DeliveryAPGARScore",
                                  "DeliveryPostpartum",
                                  "PerinealWoundCare",
                                  "PerinealRemarks",
                                  "MaternalComplications",
                                  "MaternalRemarks",
                                  "BreastFeeding",
                                  "BreastFeedingRemarks",
                                  "FamilyPlanning",
                                  "FamilyPlanningRemarks",
                                  "PlanningService",
                                  "PlanningServiceRemarks",
                                  "SurgicalSterilization",
                                  "SterilizationRemarks",
                                  "FollowupSchedule",
                                  "FollowupScheduleRemarks"};

// Gives each test an empty CF3 under the claim element. The base SetUp has to run first, because
// the claim it hangs on belongs to the base fixture. Row and list answers must be in place before
// WriteCf3Old is called.
struct MaternityRecord : ClaimEndSections {
    platform::xml::Element cf3;
    void SetUp() override {
        ClaimEndSections::SetUp();
        cf3 = claim.appendChild("CF3");
    }
    // Every text column holds its own name in lower case between blanks, or NULL.
    void mainRowWith(bool textNull, const QVariant& prenatal, const QVariant& expected,
                     const QVariant& lmp, const QVariant& delivery) {
        QList<std::pair<QString, QVariant>> columns;
        // The value names its source, so an attribute filled from the wrong column is visible at
        // once. The blanks and lower case also test the text rule: "  bp " must come out as BP.
        for (const QString& c : kTextColumns)
            columns.append({c, textNull ? QVariant() : QVariant("  " + c.toLower() + " ")});
        // The four dates are kept out of the text columns because they are reformatted, and
        // because NULL has a different effect on them: it is an error for the two prenatal dates
        // and an empty attribute for the delivery date.
        columns.append({"PrenatalConsultation", prenatal});
        columns.append({"ExpectedDeliveryDate", expected});
        columns.append({"LMP", lmp});
        columns.append({"DeliveryDate", delivery});
        mainRow(columns);
    }
    QString written() { return Outline(cf3); }
};

// VisitDate, AOGWeeks, Weight, CardiacRate, RespiratoryRate, BloodPressure, Temperature.
QString Visit(const QString& values) {
    // The pieces are SQL literals pasted into the SELECT, so a text brings its own quotes while
    // NULL and 36.5 stand bare. Exactly seven pieces are expected, since v[0] to v[6] are read
    // without a check, and no value may contain a bar.
    QStringList v = values.split('|');
    return QString(
               "SELECT %1 AS VisitDate, %2 AS AOGWeeks, %3 AS Weight, %4 AS CardiacRate, "
               "%5 AS RespiratoryRate, %6 AS BloodPressure, %7 AS Temperature")
        .arg(v[0], v[1], v[2], v[3], v[4], v[5], v[6]);
}

TEST_F(MaternityRecord, TheWholeRecordIsWrittenWithEveryNameInOrderAndTheDatedVisits) {
    // The dates come in different forms on purpose: with a time, with slashes, and at midnight.
    // All end as month-day-year with dashes, so "2024-02-05 09:15:00" gives 02-05-2024 and
    // "10/17/2024" gives 10-17-2024.
    mainRowWith(false, "2024-02-05 09:15:00", "10/17/2024", "2024-01-10 00:00:00",
                "2024-10-15 08:30:00");
    // Of the four visits the second and third have a NULL and an empty date and are left out,
    // though their other values are filled. The last has nothing but a date and is still written,
    // with six empty attributes. Rows keep the order of the list and are not sorted: March 15
    // stands before February 1.
    answerLists(kListProcedure,
                {{"5", Visit("'2024-03-15 00:00:00'|'10'|' 55.5 kg '|'80'|'18'|'110/70'|36.5") +
                           " UNION ALL " + Visit("NULL|'11'|'56'|'81'|'19'|'120/80'|'37'") +
                           " UNION ALL " + Visit("''|'12'|'57'|'82'|'20'|'120/80'|'37'") +
                           " UNION ALL " + Visit("'2024-02-01'|NULL|NULL|NULL|NULL|NULL|NULL")}});
    writer.WriteCf3Old(cf3);

    // Several attributes do not share their column's name, such as pObstetricIndex from
    // DeliveryObstetricIndex, pAOGLMP from DeliveryAOGLMPx and pPresentation from
    // DeliveryPresentation. The upper-case column name in each value shows the pairing. A change
    // of attribute or element order should be taken as a change of the document.
    EXPECT_EQ(written(), Outline(R"(<CF3>
  <CF3_OLD pChiefComplaint="CHIEFCOMPLAINT" pBriefHistory="BRIEFHISTORY"
           pCourseWard="COURSEWARD" pPertinentFindings="PERTINENTFINDINGS">
    <PHEX pBP="BP" pCR="CR" pRR="RR" pTemp="TEMP" pHEENT="HEENT" pChestLungs="CHESTLUNGS"
          pCVS="CVS" pAbdomen="ABDOMEN" pGUIE="GUIE" pSkinExtremities="SKINEXTREMITIES"
          pNeuroExam="NEUROEXAM"/>
    <MATERNITY>
      <PRENATAL pPrenatalConsultation="02-05-2024" pMCPOrientation="MCPORIENTATION"
                pExpectedDeliveryDate="10-17-2024">
        <CLINICALHIST pVitalSigns="VITALSIGNS" pPregnancyLowRisk="PREGNANCYLOWRISK"
                      pLMP="01-10-2024" pMenarcheAge="MENARCHEAGE" pObstetricG="OBSTETRICG"
                      pObstetricP="OBSTETRICP" pObstetric_T="OBSTETRIC_T"
                      pObstetric_P="OBSTETRIC_P" pObstetric_A="OBSTETRIC_A"
                      pObstetric_L="OBSTETRIC_L"/>
        <OBSTETRIC pMultiplePregnancy="MULTIPLEPREGNANCY" pOvarianCyst="OVARIANCYST"
                   pMyomaUteri="MYOMAUTERI" pPlacentaPrevia="PLACENTAPREVIA"
                   pMiscarriages="MISCARRIAGES" pStillBirth="STILLBIRTH"
                   pPreEclampsia="PREECLAMPSIA" pEclampsia="ECLAMPSIA"
                   pPrematureContraction="PREMATURECONTRACTION"/>
        <MEDISURG pHypertension="HYPERTENSION" pHeartDisease="HEARTDISEASE"
                  pDiabetes="DIABETES" pThyroidDisaster="THYROIDDISASTER" pObesity="OBESITY"
                  pAsthma="ASTHMA" pEpilepsy="EPILEPSY" pRenalDisease="RENALDISEASE"
                  pBleedingDisorders="BLEEDINGDISORDERS" pPreviousCS="PREVIOUSCS"
                  pUterineMyomectomy="UTERINEMYOMECTOMY"/>
        <CONSULTATION pVisitDate="03-15-2024" pAOGWeeks="10" pWeight="55.5 KG"
                      pCardiacRate="80" pRespiratoryRate="18" pBloodPressure="110/70"
                      pTemperature="36.5"/>
        <CONSULTATION pVisitDate="02-01-2024" pAOGWeeks="" pWeight="" pCardiacRate=""
                      pRespiratoryRate="" pBloodPressure="" pTemperature=""/>
      </PRENATAL>
      <DELIVERY pDeliveryDate="10-15-2024" pDeliveryTime="DELIVERYTIME"
                pObstetricIndex="DELIVERYOBSTETRICINDEX" pAOGLMP="DELIVERYAOGLMPX"
                pDeliveryManner="DELIVERYMANNER" pPresentation="DELIVERYPRESENTATION"
                pFetalOutcome="DELIVERYFETALOUTCOME" pSex="DELIVERYSEX"
                pBirthWeight="DELIVERYBIRTHWEIGHT" pAPGARScore="DELIVERYAPGARSCORE"
                pPostpartum="DELIVERYPOSTPARTUM"/>
      <POSTPARTUM pPerinealWoundCare="PERINEALWOUNDCARE" pPerinealRemarks="PERINEALREMARKS"
                  pMaternalComplications="MATERNALCOMPLICATIONS"
                  pMaternalRemarks="MATERNALREMARKS" pBreastFeeding="BREASTFEEDING"
                  pBreastFeedingRemarks="BREASTFEEDINGREMARKS" pFamilyPlanning="FAMILYPLANNING"
                  pFamilyPlanningRemarks="FAMILYPLANNINGREMARKS"
                  pPlanningService="PLANNINGSERVICE"
                  pPlanningServiceRemarks="PLANNINGSERVICEREMARKS"
                  pSurgicalSterilization="SURGICALSTERILIZATION"
                  pSterilizationRemarks="STERILIZATIONREMARKS"
                  pFollowupSchedule="FOLLOWUPSCHEDULE"
                  pFollowupScheduleRemarks="FOLLOWUPSCHEDULEREMARKS"/>
    </MATERNITY>
  </CF3_OLD>
</CF3>)"));
    // Comparing the whole call list proves that the visits were fetched once, for admission A1 and
    // list 5, and that no other list was asked for.
    EXPECT_EQ(listCalls, (QList<QStringList>{{kListProcedure, "A1", "5"}}));
    EXPECT_FALSE(ui().anyShown());
}

TEST_F(MaternityRecord, NullTextsAreEmptyAndTheNoDateDayIsWrittenLikeAnyDate) {
    const QString noDay = "1900-01-01 00:00:00";
    // All text columns are NULL, the two prenatal dates hold the no-date day, the last period is a
    // real day without a time, and the delivery date is NULL.
    mainRowWith(true, noDay, noDay, "2024-01-10", QVariant());
    answerLists(kListProcedure, {{"5", Visit("'" + noDay + "'|NULL|NULL|NULL|NULL|NULL|NULL")}});
    writer.WriteCf3Old(cf3);

    const platform::xml::Element prenatal = cf3.selectSingle("CF3_OLD/MATERNITY/PRENATAL");
    // The writer does not turn 1900-01-01 into an empty value. The check for that day applies to
    // the last period in a whole generation, not to these dates.
    EXPECT_EQ(prenatal.attribute("pPrenatalConsultation"), "01-01-1900");
    EXPECT_EQ(prenatal.attribute("pExpectedDeliveryDate"), "01-01-1900");
    EXPECT_EQ(prenatal.selectSingle("CONSULTATION").attribute("pVisitDate"), "01-01-1900");
    // A delivery without a date has an empty one.
    const platform::xml::Element delivery = cf3.selectSingle("CF3_OLD/MATERNITY/DELIVERY");
    // attribute() alone could not tell an empty attribute from an absent one, so its presence is
    // checked first.
    EXPECT_TRUE(delivery.hasAttribute("pDeliveryDate"));
    EXPECT_EQ(delivery.attribute("pDeliveryDate"), "");

    // Every attribute is there; all but the dates are empty.
    int attributes = 0;
    for (const platform::xml::Element& e : cf3.select(".//*")) {
        for (const QString& a : e.attributeNames()) {
            ++attributes;
            // These three dates were checked above. pDeliveryDate is not skipped, because for a
            // NULL delivery date it has to be empty like the texts.
            if (a == "pPrenatalConsultation" || a == "pExpectedDeliveryDate" || a == "pVisitDate")
                continue;
            EXPECT_EQ(e.attribute(a), a == "pLMP" ? "01-10-2024" : "") << a;
        }
    }
    // 73 is the 69 text columns plus the four dates of the main row, each giving one attribute; 7
    // are those of the single visit. A column added to the record changes the first number, and a
    // second visit would add another 7.
    EXPECT_EQ(attributes, 73 + 7);
}

TEST_F(MaternityRecord, WithoutDatedVisitsThePrenatalCareHoldsOnlyItsThreeRecords) {
    mainRowWith(false, "2024-02-05", "2024-10-17", "2024-01-10", "2024-10-15");
    // The first name is the parent's own; the three after it are the children it has when no visit
    // is written.
    const char* kThree = "PRENATAL|CLINICALHIST|OBSTETRIC|MEDISURG";
    const auto prenatalChildren = [this] {
        QStringList names{"PRENATAL"};
        for (const auto& e : cf3.selectSingle("CF3_OLD/MATERNITY/PRENATAL").children())
            names << e.name();
        return names.join('|');
    };
    // Two ways to have no dated visit: list 5 without rows, and two rows whose dates are NULL and
    // empty. Both must give the same record.
    for (const QString& rows : {QString(), Visit("NULL|'1'|'2'|'3'|'4'|'5'|'6'") + " UNION ALL " +
                                               Visit("''|'1'|'2'|'3'|'4'|'5'|'6'")}) {
        SCOPED_TRACE(rows.toStdString());
        answerLists(kListProcedure, rows.isEmpty() ? QMap<QString, QString>{}
                                                   : QMap<QString, QString>{{"5", rows}});
        // Takes away the record of the pass before, as WriteCf3Old adds a new one and selectSingle
        // would still find the old. On the first pass nothing has been written yet.
        cf3.firstChild().remove();
        writer.WriteCf3Old(cf3);
        EXPECT_EQ(prenatalChildren(), kThree);
        // Seven line ends for seven elements: MATERNITY, PRENATAL with its three children,
        // DELIVERY and POSTPARTUM. A stray CONSULTATION would raise the count.
        EXPECT_EQ(Outline(cf3.selectSingle("CF3_OLD/MATERNITY")).count('\n'), 7);
    }
}

TEST_F(MaternityRecord, APrenatalDateThatIsNullEndsTheSectionWhereItStands) {
    struct Case {
        const char* name;
        QVariant prenatal, expected;
        QStringList prenatalAttributes;
    };
    // The expected attributes show how far the writer got. A NULL consultation date fails before
    // the first attribute; a NULL expected date fails at the third, after the consultation date
    // and the orientation text were written.
    const Case cases[] = {
        {"consultation", QVariant(), "2024-10-17", {}},
        {"expected delivery",
         "2024-02-05",
         QVariant(),
         {"pPrenatalConsultation", "pMCPOrientation"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mainRowWith(false, c.prenatal, c.expected, "2024-01-10", "2024-10-15");
        if (!cf3.firstChild().isNull()) cf3.firstChild().remove();
        // The exception leaves PRENATAL in the tree, which is why the element can be examined
        // afterwards. Its children and the DELIVERY after it are never reached.
        EXPECT_THROW(writer.WriteCf3Old(cf3), eclaims::ClaimWriterError);
        const platform::xml::Element prenatal = cf3.selectSingle("CF3_OLD/MATERNITY/PRENATAL");
        ASSERT_FALSE(prenatal.isNull());
        EXPECT_EQ(prenatal.attributeNames(), c.prenatalAttributes);
        EXPECT_TRUE(prenatal.children().empty());
        EXPECT_TRUE(cf3.selectSingle("CF3_OLD/MATERNITY/DELIVERY").isNull());
    }
    // In both cases the failure comes before the visits are read, so list 5 was not requested.
    EXPECT_TRUE(listCalls.isEmpty());
}

TEST_F(MaternityRecord, TheVisitsComeFromTheProcedureTheSwitchChooses) {
    mainRowWith(false, "2024-02-05", "2024-10-17", "2024-01-10", "2024-10-15");
    // Both procedures are given an answer, with March in one and April in the other, so the visit
    // date tells which one supplied the row.
    answerLists(kListProcedure, {{"5", Visit("'2024-03-01'|'1'|'2'|'3'|'4'|'5'|'6'")}});
    answerLists(kListProcedureStandAlone, {{"5", Visit("'2024-04-01'|'1'|'2'|'3'|'4'|'5'|'6'")}});
    // The switch and the admission number are set before writing. B2 differs from the A1 seen in
    // the calls of the first test, which proves that the procedure's argument is taken from
    // idNum_.
    turnOn(eclaims::StandAloneSwitch);
    writer.idNum_ = "B2";
    writer.WriteCf3Old(cf3);
    EXPECT_EQ(cf3.selectSingle("CF3_OLD/MATERNITY/PRENATAL/CONSULTATION").attribute("pVisitDate"),
              "04-01-2024");
    // One single entry means the ordinary procedure was not called as well.
    EXPECT_EQ(listCalls, (QList<QStringList>{{kListProcedureStandAlone, "B2", "5"}}));
}

}  // namespace

namespace {

// Runs the record through a whole generation, where the decision to write it is made, instead of
// calling the writer on a CF3 that already exists.
struct MaternityInTheDocument : ClaimEndGeneration {
    // A claim row with the whole maternity record.
    static ClaimRow maternityRow(const QVariant& lmp) {
        ClaimRow row = claimRow("1001");
        // Fills every text column of the record, so that the last period is the one value that
        // differs between the cases and decides the outcome.
        for (const QString& c : kTextColumns) row.set(c, "x");
        row.set("PrenatalConsultation", "2024-02-05 00:00:00")
            .set("ExpectedDeliveryDate", "2024-10-17 00:00:00")
            .set("DeliveryDate", "2024-10-15 00:00:00")
            .set("LMP", lmp);
        return row;
    }
};

TEST_F(MaternityInTheDocument, OnlyAClaimWithALastPeriodOtherThanTheNoDateDayHasTheRecord) {
    struct Case {
        QVariant lmp;
        bool cf3;
    };
    // A real day counts in either form. Empty, NULL and January 1, 1900 mean no record, the latter
    // in both forms and also with blanks around it, so the comparison cannot be a plain match
    // against one text.
    const Case cases[] = {
        {"01/10/2024", true},    {"2024-01-10 00:00:00", true}, {"", false},
        {QVariant(), false},     {"01/01/1900", false},         {"1900-01-01 00:00:00", false},
        {" 01/01/1900 ", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lmp.toString().toStdString());
        const platform::xml::Element claim = generatedClaim(maternityRow(c.lmp));
        ASSERT_FALSE(claim.isNull()) << ui().last().text;
        QStringList names;
        for (const auto& e : claim.children()) names << e.name();
        // Only what follows CF2 is compared. That fixes the place of CF3 between the case rates
        // and the documents, and shows that a claim without it has no empty CF3 element either.
        EXPECT_EQ(names.mid(names.indexOf("CF2") + 1),
                  c.cf3 ? QStringList({"ALLCASERATE", "CF3", "DOCUMENTS"})
                        : QStringList({"ALLCASERATE", "DOCUMENTS"}));
        if (c.cf3) {
            // Both accepted forms of January 10 lead to the same written date.
            EXPECT_EQ(
                claim.selectSingle("CF3/CF3_OLD/MATERNITY/PRENATAL/CLINICALHIST").attribute("pLMP"),
                "01-10-2024");
        }
    }
    EXPECT_FALSE(ui().anyShown());
}

TEST_F(MaternityInTheDocument, ANullPrenatalConsultationEndsTheGeneration) {
    // The last period is a real day, so the record is attempted and the NULL consultation date is
    // reached. With an empty last period the section would be skipped and nothing would fail.
    useMainRows({maternityRow("01/10/2024").set("PrenatalConsultation", QVariant())});
    EXPECT_TRUE(generate("", "1001", true).isEmpty());
    // The error that the direct call throws arrives here as one reported failure, with no text
    // returned and no path set.
    EXPECT_EQ(failures().size(), 1);
    EXPECT_EQ(lastPath, "");
}

}  // namespace
