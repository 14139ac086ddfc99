#pragma once

#include <functional>
#include <string>

#include "platform/service.h"

namespace chimewood::platform {

/// A place in cloud storage: a bucket address, such as "bucket://name/", and a path below it.
struct StorageReference {
    std::string bucket;
    std::string path;

    StorageReference child(const std::string& name) const { return {bucket, path.empty() ? name : path + '/' + name}; }
};

/// Where a stored file can be downloaded, or why that is not known.
struct DownloadAddress {
    std::string url;  ///< Empty when the lookup failed.
    std::string error;
};

/// Cloud file storage.
class Storage : public Service {
public:
    virtual void findDownloadAddress(const StorageReference& file,
                                     std::function<void(const DownloadAddress&)> done) = 0;
};

}  // namespace chimewood::platform
