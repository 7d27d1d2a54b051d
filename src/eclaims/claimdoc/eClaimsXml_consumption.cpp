// The claim's consumption of benefits: fees and purchases.

#include "eclaims/claimdoc/eClaimsXml.h"

namespace eclaims {

// Writes one of two forms. When benefits cover everything, BENEFITS holds three totals and the
// method ends; otherwise HCIFEES, PROFFEES and PURCHASES give the details.
void eClaimsXml::WriteConsumption(platform::xml::Element cf2) {
    platform::xml::Element consumption = AddElement(cf2, "CONSUMPTION");
    // "ABC" is the paid-by code of fees that no other payer shares.
    const bool enough = Col("EnoughBenefitsHCI") == "ABC" && Col("EnoughBenefitsPF") == "ABC" &&
                        Col("DrugsMedicinesSupplies") == "N" && Col("Examinations") == "N";
    SetAttribute(consumption, "pEnoughBenefits", enough ? "Y" : "N");

    if (enough) {
        platform::xml::Element benefits = AddElement(consumption, "BENEFITS");
        // NumberValue rewrites the leading number as plain decimal text, so "1,250.50" becomes
        // "1250.5" and text without a number becomes "0". The grand total below keeps its column
        // text.
        SetAttribute(benefits, "pTotalHCIFees", NumberValue(Raw("TotalHCIFees")));
        SetAttribute(benefits, "pTotalProfFees", NumberValue(Raw("TotalProfFees")));
        SetAttribute(benefits, "pGrandTotal", Col("GrandTotal"));
        return;
    }

    platform::xml::Element hci = AddElement(consumption, "HCIFEES");
    SetAttribute(hci, "pTotalActualCharges", NumberValue(Raw("HCITotalActualCharges")));
    SetAttribute(hci, "pDiscount", Col("HCIDiscount"));
    SetAttribute(hci, "pPhilhealthBenefit",
                 NumberFromAnyText(Raw("HCIPhilhealthBenefit"), "HCIPhilhealthBenefit"));
    // AmountValue wants the whole text to be a number and throws on NULL or "12 x". A positive
    // amount keeps its stored form, so "1,200.00" stays as it is, while zero or "-5" is written as
    // "0".
    SetAttribute(hci, "pTotalAmount", AmountValue(Raw("hciTotalAmount"), "hciTotalAmount"));
    SetAttribute(hci, "pMemberPatient", Col("HCIMemberPatient"));
    SetAttribute(hci, "pHMO", Col("HCIHMO"));
    // This value skips the column rule that Col applies to its neighbours.
    SetAttribute(hci, "pOthers", RawValue(Raw("HCIOthers")));

    platform::xml::Element pf = AddElement(consumption, "PROFFEES");
    SetAttribute(pf, "pTotalActualCharges", NumberValue(Raw("PFTotalActualCharges")));
    SetAttribute(pf, "pDiscount", Col("PFDiscount"));
    // Written as column text, whereas the same attribute of HCIFEES is reduced to its leading
    // number and fails on NULL.
    SetAttribute(pf, "pPhilhealthBenefit", Col("PFPhilhealthBenefit"));
    SetAttribute(pf, "pTotalAmount", AmountValue(Raw("PFTotalAmount"), "PFTotalAmount"));
    SetAttribute(pf, "pMemberPatient", Col("PFMemberPatient"));
    SetAttribute(pf, "pHMO", Col("PFHMO"));
    SetAttribute(pf, "pOthers", Col("PFOthers"));

    platform::xml::Element purchases = AddElement(consumption, "PURCHASES");
    // The two flags written here, this one and pExaminations, are also part of the test that chose
    // this form.
    SetAttribute(purchases, "pDrugsMedicinesSupplies", Col("DrugsMedicinesSupplies"));
    SetAttribute(purchases, "pDMSTotalAmount", Col("DMSTotalAmount"));
    SetAttribute(purchases, "pExaminations", Col("Examinations"));
    SetAttribute(purchases, "pExamTotalAmount", Col("ExamTotalAmount"));
}

}  // namespace eclaims
