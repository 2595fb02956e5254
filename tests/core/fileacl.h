// Access control lists in the tests: read as text, set from text.
#pragma once

#include <acl/libacl.h>
#include <sys/acl.h>

#include <string>

namespace testutil {

struct TAcl {
    explicit TAcl(acl_t aAcl) : acl(aAcl) {}
    ~TAcl()
    {
        if (acl)
            acl_free(acl);
    }
    acl_t acl;
};

inline std::string AclText(const std::string& aPath, acl_type_t aType = ACL_TYPE_ACCESS)
{
    TAcl acl(acl_get_file(aPath.c_str(), aType));
    if (!acl.acl)
        return "error";
    char* text = acl_to_any_text(acl.acl, nullptr, ',', TEXT_NUMERIC_IDS);
    std::string result = text ? text : "";
    acl_free(text);
    return result;
}

// False when the file system keeps no ACLs.
inline bool SetAcl(const std::string& aPath, const char* aText, acl_type_t aType = ACL_TYPE_ACCESS)
{
    TAcl acl(acl_from_text(aText));
    return acl.acl && acl_set_file(aPath.c_str(), aType, acl.acl) == 0;
}

} // namespace testutil
