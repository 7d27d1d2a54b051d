// The statement of account's frame: the file name, the root from the settings, the summary of
// fees with its six categories, the professional fees, the itemized items, the file, the DTD
// and field checks and the success flag.

#include <exception>

#include "eclaims/cf4doc/cf4doc.h"
#include "eclaims/common/globals.h"
#include "eclaims/common/modUtils.h"
#include "eclaims/hospitaldb/modLocalDBData.h"
#include "eclaims/soadoc/soadoc.h"
#include "eclaims/webservice/clsServiceFacade.h"
#include "platform/ui/ui.h"

namespace eclaims {

using platform::xml::Element;

// Compares without regard to case and returns the spelling of the list: "drugsandmedicine" gives
// "DrugsAndMedicine". Blanks are not trimmed, and an empty or unknown value gives "Others".
QString MapCategory(const QString& Value) {
    static const char* const kCategories[] = {"RoomAndBoard", "DrugsAndMedicine",
                                              "LaboratoryAndDiagnostic", "OperatingRoomFees",
                                              "MedicalSupplies"};
    const QString code = Value.toUpper();
    for (const char* name : kCategories)
        if (code == QString::fromLatin1(name).toUpper()) return QString::fromLatin1(name);
    return QStringLiteral("Others");
}

// Lowers everything, then raises the first character and each one after a space: "PER BOX" gives
// "Per Box". Other separators start no new word, so "BOX/EA" gives "Box/ea".
QString ProperCase(const QString& text) {
    QString out = text.toLower();
    bool wordStart = true;
    for (QChar& c : out) {
        if (wordStart) c = c.toUpper();
        wordStart = c == QLatin1Char(' ');
    }
    return out;
}

// Empty text and text that is no date come back unchanged. A date is reduced to its day, such as
// "03-15-2024", whose ten characters just fit the limit WriteItemizedBillingItems checks.
QString ServiceDateValue(const QString& text) {
    if (text.isEmpty()) return text;
    const QDateTime when = modUtils::ParseDateText(text);
    return when.isValid() ? when.date().toString(QStringLiteral("MM-dd-yyyy")) : text;
}

ESOAXML::ESOAXML() = default;
ESOAXML::~ESOAXML() = default;

QString BuildESOAXml(ESOAXML& generator, bool isXmlForPreview) {
    return generator.Build(isXmlForPreview);
}

// The section name selects which rows the procedure returns for this admission; the section
// writers each call this with their own name.
platform::db::Recordset ESOAXML::Section(const QString& section) {
    return modLocalDBData::Db().CallProcedure(
        QStringLiteral("MEDICARE..MedicRep_ESOAXml"),
        {section, idNum_, modLocalDBData::CurrentEmployeeCode()});
}

// The calls below fix the order of the elements: summary, professional fees, then itemized items.
// Moving one changes the document that is checked against the DTD.
QString ESOAXML::Build(bool isXmlForPreview) {
    try {
        const QString path = docgen::DocumentPath(DocumentType_, idNum_, CustomFilename_);

        doc_ = platform::xml::Document();
        Element root = doc_.createRoot(QStringLiteral("eSOA"));
        root.setAttribute("pHciPan", gEClaimsSettings.AccreditationNumber);
        // The attribute is already set when its value is checked; the check reports into
        // GenerationError_, which WriteAndCheck receives at the end.
        ValidateField(GenerationError_, "Accreditation Number",
                      gEClaimsSettings.AccreditationNumber, 50, false, true, false);
        root.setAttribute("pHciTransmittalId", gEClaimsSettings.CertificateId);
        ValidateField(GenerationError_, "EClaim Transmittal ID", gEClaimsSettings.CertificateId,
                      2000, false, true, false);

        WriteSummaryOfFees(root.appendChild("SummaryOfFees"));

        // Kept in a variable because three calls add to it in turn: the fees, the PhilHealth lines
        // and the balance lines.
        Element professionalFees = root.appendChild("ProfessionalFees");
        WriteProfessionalFees(professionalFees);
        // The last argument also selects the fields: "PhilHealth" takes the case rate amount, any
        // other name the plain amount.
        WriteAmounts(professionalFees, QStringLiteral("PFPHILHEALTH"),
                     QStringLiteral("PhilHealth"));
        WriteAmounts(professionalFees, QStringLiteral("PFBALANCE"), QStringLiteral("Balance"));

        WriteItemizedBillingItems(root.appendChild("ItemizedBillingItems"));

        // Reached only when all sections were written without an exception; until then the earlier
        // path stays.
        filePath_ = path;
        CheckLeftOutCharacters(GenerationError_, doc_, idNum_);
        return docgen::WriteAndCheck(
            doc_, path, isXmlForPreview,
            [](const QString& p) { return ServiceFacade().ValidateESOAXmlToDtd(p); },
            GenerationError_, isESOASuccess_);
    } catch (...) {
        // The error is shown here and the caller gets an empty string, while doc_ keeps what was
        // built before the failure.
        platform::ui::critical(modLocalDBData::DescribeException(std::current_exception()));
        return QString();
    }
}

}  // namespace eclaims
