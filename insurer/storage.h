#pragma once
// The stand-in cloud document storage: accepts the storage client's multipart upload, checks
// the storage account, keeps the file under a generated name and serves it back.
//
//   POST /storage/upload       -> "http://127.0.0.1:PORT/storage/files/<id>" or a result code
//   GET  /storage/files/<id>   -> the stored bytes
//
// The service must outlive the server it is mounted on.

#include <QString>
#include <map>
#include <mutex>

namespace httplib {
class Server;
}

namespace insurer {

class StorageService {
  public:
    static constexpr const char* kUploadPath = "/storage/upload";
    static constexpr const char* kFilesPath = "/storage/files/";
    // Uploads above this size are refused with the "Cannot upload document" code.
    static constexpr qint64 kDefaultMaxUploadBytes = 20 * 1000 * 1000;

    // Files are kept in `folder` (created when missing). `accounts` maps storage user ids to
    // their passwords.
    explicit StorageService(QString folder, std::map<QString, QString> accounts = {});

    void setAccounts(std::map<QString, QString> accounts);
    void setMaxUploadBytes(qint64 bytes);
    QString folder() const { return folder_; }

    void mount(httplib::Server& server);

    // Path of a stored document, empty when `id` is not one this service can have generated.
    QString storedFilePath(const QString& id) const;
    // Whether `address` is one this service answered for an upload and still holds: a
    // loopback files address (any port: the state outlives a restart on another one) of a
    // stored document.
    bool gaveOut(const QString& address) const;

  private:
    bool accountMatches(const QString& userId, const QString& password) const;

    QString folder_;
    mutable std::mutex mutex_;
    std::map<QString, QString> accounts_;
    qint64 maxUploadBytes_ = kDefaultMaxUploadBytes;
};

}  // namespace insurer
