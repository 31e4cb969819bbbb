/*
 * Makes a throwaway P-256 certificate with OpenSSL and writes it and its private key as PEM files,
 * for code that takes them as paths. The constructor does all the work, and the paths hold only
 * while the object lives.
 */
#pragma once

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <filesystem>
#include <string>

// A self-signed certificate for 127.0.0.1 and localhost, and its key, as PEM
// files in a folder of their own; removed with the object.
class ZKTestCertificate
{
public:
    explicit ZKTestCertificate(const std::filesystem::path& folder) : m_folder(folder)
    {
        std::filesystem::create_directories(folder);
        EVP_PKEY* key = EVP_EC_gen("P-256");
        X509* cert = X509_new();
        ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
        // Valid from an hour ago until a day from now, so a slightly slow clock still accepts it.
        X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
        X509_gmtime_adj(X509_getm_notAfter(cert), 24 * 3600);
        X509_set_pubkey(cert, key);
        X509_NAME* name = X509_get_subject_name(cert);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("localhost"),
                                   -1, -1, 0);
        X509_set_issuer_name(cert, name);
        X509V3_CTX ctx;
        X509V3_set_ctx_nodb(&ctx);
        X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
        // An IP address is matched against IP entries, not DNS ones, so both forms are listed.
        if (X509_EXTENSION* san =
                X509V3_EXT_conf_nid(nullptr, &ctx, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost"))
        {
            X509_add_ext(cert, san, -1);
            X509_EXTENSION_free(san);
        }
        // The signature covers the fields and the extension, so it comes after them.
        X509_sign(cert, key, EVP_sha256());
        if (std::FILE* f = std::fopen(CertificateFile().c_str(), "w"))
        {
            PEM_write_X509(f, cert);
            std::fclose(f);
        }
        if (std::FILE* f = std::fopen(KeyFile().c_str(), "w"))
        {
            PEM_write_PrivateKey(f, key, nullptr, nullptr, 0, nullptr, nullptr);
            std::fclose(f);
        }
        X509_free(cert);
        EVP_PKEY_free(key);
    }
    // Deletes everything in the folder, so nothing else may be kept there.
    ~ZKTestCertificate() { std::filesystem::remove_all(m_folder); }
    std::string CertificateFile() const { return (m_folder / "cert.pem").string(); }
    std::string KeyFile() const { return (m_folder / "key.pem").string(); }

private:
    std::filesystem::path m_folder;
};
