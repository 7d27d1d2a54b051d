// The claim's special considerations: procedure sessions and the benefit packages.

#include "eclaims/claimdoc/eClaimsXml.h"
#include "eclaims/common/value_text.h"
#include "eclaims/hospitaldb/clsProcedures.h"

namespace eclaims {

namespace {

// The procedure kinds in writing order: the element, which is also the procedure name of its
// sessions, and the main-row column that says the claim has the procedure.
const struct {
    const char* element;
    const char* column;
} kKinds[] = {
    {"HEMODIALYSIS", "HEMOSessionDate"},
    {"PERITONEAL", "PeritonealSessionDate"},
    {"LINAC", "RadioLINACSessionDate"},
    {"COBALT", "RadioCOBALTSessionDate"},
    {"TRANSFUSION", "BloodSessionDate"},
    {"BRACHYTHERAPHY", "BrachySessionDate"},
    {"CHEMOTHERAPY", "CHEMOSessionDate"},
    {"DEBRIDEMENT", "SDebrimentSessionDate"},
    {"IMRT", "IMRT"},
};

// A stored value that is neither NULL nor "": blanks count, nothing is trimmed.
bool present(const QVariant& value) {
    return !value.isNull() && !ValueText(value).isEmpty();
}

}  // namespace

// SPECIAL is added in every case, so a claim with no procedure and no package still gets the
// element, empty. Below it each block is decided on its own from the main row, and the order of
// the blocks is the order of the elements in the document.
void eClaimsXml::WriteSpecial(platform::xml::Element cf2) {
    // The sessions object is made on the first call and kept for later ones. The claim number is
    // set on each call, before LoadProcedures, so that a kept object works on the current claim.
    if (!sessions_) sessions_ = std::make_unique<clsProcedures>();
    sessions_->SetIdNum(idNum_);

    platform::xml::Element special = AddElement(cf2, "SPECIAL");
    // A package date that is set: 1 January 1900 stands for no date, and so does NULL.
    const auto dateSet = [](const QVariant& value) {
        // Text that DashDate cannot read as a date comes back unchanged and counts as set.
        return !value.isNull() && DashDate(value) != "01-01-1900";
    };

    // PROCEDURES depends on the load alone: once it succeeds the element is written, even if no
    // kind below applies.
    if (sessions_->LoadProcedures()) {
        platform::xml::Element procedures = AddElement(special, "PROCEDURES");
        for (const auto& kind : kKinds) {
            // The main-row column decides whether a kind is written, not the session list. A
            // filled column without matching sessions leaves an empty kind element, and sessions
            // whose column is empty are left out.
            if (!present(Raw(kind.column))) continue;
            platform::xml::Element kindElement = AddElement(procedures, kind.element);
            // Sessions are numbered from 1 and matched by exact, case-sensitive name. With
            // HEMODIALYSIS, LINAC, HEMODIALYSIS loaded, the first kind takes sessions 1 and 3 and
            // LINAC takes 2.
            const int count = sessions_->GetCount();
            for (int i = 1; i <= count; ++i)
                if (sessions_->GetProcedureName(qint16(i)) == QLatin1String(kind.element))
                    WriteSessions(kindElement, qint16(i));
        }
    }

    // The first date alone opens MCP; the other three are not tested, and a NULL among them is
    // written as "".
    if (dateSet(Raw("MCPCheckUpDate1"))) {
        platform::xml::Element mcp = AddElement(special, "MCP");
        SetAttribute(mcp, "pCheckUpDate1", DashDate(Raw("MCPCheckUpDate1")));
        SetAttribute(mcp, "pCheckUpDate2", DashDate(Raw("MCPCheckUpDate2")));
        SetAttribute(mcp, "pCheckUpDate3", DashDate(Raw("MCPCheckUpDate3")));
        SetAttribute(mcp, "pCheckUpDate4", DashDate(Raw("MCPCheckUpDate4")));
    }

    if (present(Raw("TBType"))) {
        platform::xml::Element tbdots = AddElement(special, "TBDOTS");
        SetAttribute(tbdots, "pTBType", Col("TBType"));
        SetAttribute(tbdots, "pNTPCardNo", Col("NTPCardNo"));
    }

    if (dateSet(Raw("Day0ARV"))) {
        platform::xml::Element abp = AddElement(special, "ABP");
        SetAttribute(abp, "pDay0ARV", DashDate(Raw("Day0ARV")));
        SetAttribute(abp, "pDay3ARV", DashDate(Raw("Day3ARV")));
        SetAttribute(abp, "pDay7ARV", DashDate(Raw("Day7ARV")));
        SetAttribute(abp, "pRIG", DashDate(Raw("RIG")));
        SetAttribute(abp, "pABPOthers", DashDate(Raw("ABPOthers")));
        // DashDate leaves text that is no date as it is, so a written remark in this column is
        // kept.
        SetAttribute(abp, "pABPSpecify", DashDate(Raw("ABPSpecify")));
    }

    // NCP is left out only when all three columns read exactly "N"; any other text, empty
    // included, writes it.
    if (Col("NewbornScreeningTest") != "N" || Col("NewbornHearingScreeningTest") != "N" ||
        Col("EssentialNewbornCare") != "N") {
        platform::xml::Element ncp = AddElement(special, "NCP");
        SetAttribute(ncp, "pEssentialNewbornCare", Col("EssentialNewbornCare"));
        SetAttribute(ncp, "pNewbornHearingScreeningTest", Col("NewbornHearingScreeningTest"));
        SetAttribute(ncp, "pNewbornScreeningTest", Col("NewbornScreeningTest"));
        SetAttribute(ncp, "pFilterCardNo", Col("NCPFilterCardNo"));
        // ESSENTIAL goes with each NCP. An item names both its column and, after a "p", its
        // attribute: Drying is written as pDrying.
        platform::xml::Element essential = AddElement(ncp, "ESSENTIAL");
        for (const char* item : {"Drying", "SkinToSkin", "CordClamping", "Prophylaxis", "Weighing",
                                 "VitaminK", "BCG", "NonSeparation", "HepatitisB"})
            SetAttribute(essential, QString("p") + item, Col(item));
    }

    if (!Col("LaboratoryNumber").isEmpty()) {
        platform::xml::Element hiv = AddElement(special, "HIVAIDS");
        SetAttribute(hiv, "pLaboratoryNumber", Col("LaboratoryNumber"));
    }

    if (!Col("RightEyeIOLStickerNumber").isEmpty() || !Col("LeftEyeIOLStickerNumber").isEmpty() ||
        !Col("CataractPreAuth").isEmpty()) {
        platform::xml::Element cataract = AddElement(special, "CATARACTINFO");
        SetAttribute(cataract, "pCataractPreAuth", Col("CataractPreAuth"));
        SetAttribute(cataract, "pLeftEyeIOLStickerNumber", Col("LeftEyeIOLStickerNumber"));
        // ExpiryDate throws ClaimWriterError on NULL and turns 1 January 1900 into "". Once this
        // element is opened, both eyes need a stored expiry value, even if only one has a sticker
        // number.
        SetAttribute(cataract, "pLeftEyeIOLExpiryDate",
                     ExpiryDate(Raw("LeftEyeIOLExpiryDate"), "LeftEyeIOLExpiryDate"));
        SetAttribute(cataract, "pRightEyeIOLStickerNumber", Col("RightEyeIOLStickerNumber"));
        SetAttribute(cataract, "pRightEyeIOLExpiryDate",
                     ExpiryDate(Raw("RightEyeIOLExpiryDate"), "RightEyeIOLExpiryDate"));
    }
}

// Writes one session of the loaded list. The index counts from 1, as for GetProcedureName, and a
// date that is missing or unreadable gives an empty pSessionDate.
void eClaimsXml::WriteSessions(platform::xml::Element kindElement, qint16 index) {
    platform::xml::Element sessions = AddElement(kindElement, "SESSIONS");
    SetAttribute(sessions, "pSessionDate", SessionDate(sessions_->GetSessionDate(index)));
}

}  // namespace eclaims
