#pragma once
// The export writer: the claim document of a transmittal or of one admission as a migration
// file for another site. It runs the claim document writer's frame and sections with its own
// main query, the claim's series number as a sixth CLAIM attribute and, in place of the
// documents list, the admission's stored files embedded as Base64 (OFFLINEDOCUMENTS). The
// whole document is encrypted with the site's payload pass phrase ("QueltaXmlCrypt") and
// saved in the EXPORT folder of the component's folder under a name no earlier export took.
//
// Failures are those of the frame: shown with the critical icon, the result "". In export mode
// also: a stored-files list that cannot be read, and an empty pass phrase (the importing site
// could never open that file), both before any file is written.

#include <QString>

#include "eclaims/claimdoc/eClaimsXml.h"

namespace eclaims {

class eClaimsXMLMigrate : public eClaimsXml {
  public:
    // Writes encryptedXml to filePath as it stands (UTF-8, nothing before or after),
    // replacing a file of that path. Raises ClaimWriterError when the file cannot be
    // created or written.
    static void SaveEncryptedXmlToFile(const QString& filePath, const QString& encryptedXml);

    // As BuildEClaimsXml, in export mode: returns the plain export document's text (never the
    // envelope), or "" when the main query has no row or the export failed. filePath() is
    // the migration file's path once it has been chosen. preview: the file is written here;
    // otherwise the gateway's file writer writes the envelope.
    QString BuildExportXml(const QString& transmittalNo, const QString& idNum, bool preview);

    // The embedded files of the claim's admission (OFFLINEDOCUMENTS); the default DOCUMENT
    // when it has none.
    void WriteDocuments(platform::xml::Element claim) override;
    void WriteDocument(platform::xml::Element parent,
                       const SupportingDocumentRecord& record) override;
    void WriteDefaultDocument(platform::xml::Element parent) override;

    // The path itself when no file has it; otherwise "_" and a counter (1, 2, ...) inserted
    // before the path's last "_" (appended when it has none). Raises ClaimWriterError
    // ("Overflow") past the counter 32,766.
    static QString GetUniqueFilePath(const QString& path);

    // The envelope with every exact "docMimeType":"text/xml" member given the value
    // "application/xml"; any other spelling stays as it is.
    static QString ReplaceDocMimeType(QString envelope);

  protected:
    QString OutputFolder() override;
    MainQuery ChooseMainQuery(const QString& transmittalNo, const QString& idNum) override;
    QString HeaderPassword(bool preview) const override;
    void WriteClaimAttributes(platform::xml::Element claim) override;
    void SaveDocument(platform::xml::Element root, const QString& path, const QString& text,
                      bool preview) override;
    // The serialisation with every embedded file's text in its place.
    QString DocumentText() override;

  private:
    // An embedded file's text can run to many megabytes: rather than copying it into the
    // tree, through the serialiser and back, the tree holds a marker of this writer's own (a
    // random token and the file's index) that DocumentText replaces with the text. The text
    // is Base64 (a record's Content always is), which the serialiser would write unchanged.
    QString Marker(qsizetype index) const;
    QString markerToken_;
    QList<QString> contents_;
};

}  // namespace eclaims
