/*
 * Moves the confinement record between its struct and two stored procedures by walking tables of
 * member pointers instead of naming each field in the read and save code. The save table fixes the
 * position of each parameter, while the read table pairs each field with a column name. A field
 * that is to survive a read followed by a save has to be in both tables. The patient problems are
 * separate: a query joins them to their descriptions and returns them as a list.
 */
#include "eclaims/hospitaldb/confinement.h"

#include <iterator>
#include <variant>

#include "eclaims/hospitaldb/field_reads.h"
#include "eclaims/hospitaldb/modLocalDBData.h"
#include "eclaims/hospitaldb/save_chain.h"

namespace eclaims::modLocalDBData {

namespace {

using Text = QString ConfinementInfo::*;
using Flag = bool ConfinementInfo::*;
using Field = std::variant<Text, Flag>;

// The member's type picks the variant alternative: a QString member becomes a Text, a bool member
// a Flag. A member of another type does not compile, so the loops below need only two branches.
#define CI(f) Field(&ConfinementInfo::f)

// The saver's 56 parameters, in order.
const Field kSaveOrder[] = {
    CI(IdNum),
    CI(isPatientReferred),
    CI(NameOfReferralHCI),
    CI(ReferralAddress),
    CI(ReferralReason),
    CI(patientDisposition),
    CI(accomodationType),
    CI(IsHemoProcedure),
    CI(IsPDProcedure),
    CI(IsRLINACProcedure),
    CI(IsRCOBALTProcedure),
    CI(IsBTProcedure),
    CI(IsBrachyProcedure),
    CI(IsChemoProcedure),
    CI(IsSDProcedure),
    CI(HemoProcedureDates),
    CI(PDProcedureDates),
    CI(RLINACProcedureDates),
    CI(RCOBALTProcedureDates),
    CI(BTProcedureDates),
    CI(BrachyProcedureDates),
    CI(ChemoProcedureDates),
    CI(SDProcedureDates),
    CI(ZBPCode),
    CI(ABPackageDayZero),
    CI(ABPackageDayThree),
    CI(ABPackageDaySeven),
    CI(ABPackageRIG),
    CI(ABPackageOthers),
    CI(MCPPackageFirst),
    CI(MCPPackageSecond),
    CI(MCPPackageThird),
    CI(MCPPackageFourth),
    CI(ENewbornCareIDON),
    CI(ENewbornCareEStSC),
    CI(ENewbornCareTCC),
    CI(ENewbornCareEP),
    CI(ENewbornCareWotN),
    CI(ENewbornCareVkA),
    CI(ENewbornCareBCGV),
    CI(ENewbornCareNsoMBfEBFI),
    CI(ENewbornCareHepaB),
    CI(tbDotsPackge),
    CI(NewbornCarePackge),
    CI(LaboratoryNumber),
    CI(LMPPackage),
    CI(CataractPreAuth),
    CI(LeftEyeIOLStickerNumber),
    CI(LeftEyeIOLExpiryDate),
    CI(RightEyeIOLStickerNumber),
    CI(RightEyeIOLExpiryDate),
    CI(NCPFilterCardNo),
    CI(SpareProcedureDates),
    CI(SpareProcedureFlag),
    CI(pReferredIHCPAccreCode),
    CI(NTPCardNo),
};
// Catches an entry added or dropped, but not two entries swapped: those would compile and send
// each value in the other's place.
static_assert(std::size(kSaveOrder) == 56);

// The reader's columns, each named as its field.
struct Column {
    const char* name;
    Field field;
};
// The field's name is also the column's name, so renaming a struct member changes which column is
// read.
#define COL(f)    \
    Column {      \
#f, CI(f) \
    }
// The order is free here, since values are fetched by name. The three save entries without a
// column are IdNum, SpareProcedureDates and SpareProcedureFlag: 56 - 3 = 53.
const Column kColumns[] = {
    COL(isPatientReferred),
    COL(patientDisposition),
    COL(accomodationType),
    COL(IsHemoProcedure),
    COL(IsPDProcedure),
    COL(IsRLINACProcedure),
    COL(IsRCOBALTProcedure),
    COL(IsBTProcedure),
    COL(IsBrachyProcedure),
    COL(IsChemoProcedure),
    COL(IsSDProcedure),
    COL(HemoProcedureDates),
    COL(PDProcedureDates),
    COL(RLINACProcedureDates),
    COL(RCOBALTProcedureDates),
    COL(BTProcedureDates),
    COL(BrachyProcedureDates),
    COL(ChemoProcedureDates),
    COL(SDProcedureDates),
    COL(MCPPackageFirst),
    COL(MCPPackageSecond),
    COL(MCPPackageThird),
    COL(MCPPackageFourth),
    COL(tbDotsPackge),
    COL(NTPCardNo),
    COL(NewbornCarePackge),
    COL(ENewbornCareIDON),
    COL(ENewbornCareEStSC),
    COL(ENewbornCareTCC),
    COL(ENewbornCareEP),
    COL(ENewbornCareWotN),
    COL(ENewbornCareVkA),
    COL(ENewbornCareBCGV),
    COL(ENewbornCareNsoMBfEBFI),
    COL(ENewbornCareHepaB),
    COL(NameOfReferralHCI),
    COL(ReferralAddress),
    COL(ReferralReason),
    COL(ZBPCode),
    COL(ABPackageDayZero),
    COL(ABPackageDayThree),
    COL(ABPackageDaySeven),
    COL(ABPackageRIG),
    COL(ABPackageOthers),
    COL(LMPPackage),
    COL(LaboratoryNumber),
    COL(NCPFilterCardNo),
    COL(CataractPreAuth),
    COL(LeftEyeIOLStickerNumber),
    COL(LeftEyeIOLExpiryDate),
    COL(RightEyeIOLStickerNumber),
    COL(RightEyeIOLExpiryDate),
    COL(pReferredIHCPAccreCode),
};
static_assert(std::size(kColumns) == 53);
#undef COL
#undef CI

}  // namespace

ConfinementInfo GetConfinementInfo(const QString& IdNum) {
    return Guarded<ConfinementInfo>([&] {
        ConfinementInfo info;
        Recordset rs = Db().CallProcedure("Medicare..Medic_GetConfinementInfo", {IdNum});
        // Only the first row is used; the recordset is not advanced.
        if (rs.eof()) return info;
        for (const Column& c : kColumns) {
            // The data entry saves this record back whole, so a column the hospital left NULL
            // reads as its empty value instead of failing the whole record.
            const bool isNull = rs.isNull(c.name);
            // DirectDateText throws on NULL, so the NULL test has to come first; the && below
            // likewise skips the boolean read for a NULL column.
            if (const Text* t = std::get_if<Text>(&c.field))
                info.*(*t) = isNull ? QString("") : DirectDateText(rs, c.name);
            else
                info.*(std::get<Flag>(c.field)) = !isNull && rs.boolean(c.name);
        }
        return info;
    });
}

void SaveConfinementInfo(const ConfinementInfo& Info) {
    ChainedWrite([&] {
        Params p;
        // Appending in table order is what gives each value its parameter position: IdNum first,
        // isPatientReferred second. Flags go as words, texts unchanged, including empty ones.
        for (const Field& f : kSaveOrder) {
            if (const Text* t = std::get_if<Text>(&f))
                p << Info.*(*t);
            else
                p << BooleanWord(Info.*(std::get<Flag>(f)));
        }
        Db().CallProcedure("Medicare..Medic_SaveConfinementInfo", p);
    });
}

// The two tables share a name but not a schema: one holds the admission's problems, the other the
// descriptions. The left join keeps a problem whose code has no description. No order is
// requested, so callers cannot rely on one.
QList<PatientProblem> GetPatientProblems(const QString& IdNum) {
    return LoadList<PatientProblem>(
        "SELECT p.IDNum AS IDNum, p.PPCode AS PPCode, "
        "COALESCE(b.Description, '') AS ProblemDescription, p.StartDate AS StartDate, "
        "p.EndDate AS EndDate FROM STATION.tbPatientProblem p "
        "LEFT JOIN BUILD_FILE.tbPatientProblem b ON b.PPCode = p.PPCode WHERE p.IDNum = ?",
        {IdNum}, [](const Recordset& rs) {
            PatientProblem pp;
            pp.IdNum = rs.text("IDNum");
            pp.PPCode = rs.text("PPCode");
            pp.ProblemDescription = rs.text("ProblemDescription");
            // A NULL start date throws here, while ReadDateText does not itself refuse a NULL end
            // date. For a date in the stored form both give the same layout: March 5, 2024 at
            // midnight reads "03/05/2024", at half past two in the afternoon "03/05/2024
            // 14:30:00".
            pp.StartDate = DirectDateText(rs, "StartDate");
            pp.EndDate = ReadDateText(rs, "EndDate");
            return pp;
        });
}

}  // namespace eclaims::modLocalDBData
