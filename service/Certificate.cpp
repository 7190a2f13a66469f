/*
 * Gives the paths of a certificate and its key, and makes a self-signed pair for localhost if the
 * folder has none. In creates the key, Fill sets the fields and signs, and WritePem writes each
 * file. A failing OpenSSL call ends in an exception, and since the certificate is written last,
 * the next call then starts again with a new key.
 */
#include "service/Certificate.h"

#include "service/Files.h"
#include "service/Handle.h"
#include "service/Secrets.h"

#include <openssl/ec.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

namespace ostrel::service {
namespace {

constexpr int validDays = 3650;

void RequireOfSsl(bool hasWorked)
{
    if (!hasWorked)
        throw std::runtime_error("cannot make a certificate");
}

// The certificate takes a copy of the extension, so the handle still frees its own.
void AddExtension(X509* certificate, int kind, const char* value)
{
    const Handle<X509_EXTENSION, X509_EXTENSION_free> extension(X509V3_EXT_conf_nid(nullptr, nullptr, kind, value));
    RequireOfSsl(extension && X509_add_ext(certificate, extension.get(), -1));
}

void AddToName(X509_NAME* name, const char* field, const std::string& value)
{
    // The length of -1 passed below lets OpenSSL measure the text up to its closing zero.
    const auto* bytes = reinterpret_cast<const unsigned char*>(value.c_str());
    RequireOfSsl(X509_NAME_add_entry_by_txt(name, field, MBSTRING_ASC, bytes, -1, -1, 0));
}

void Fill(X509* certificate, EVP_PKEY* key)
{
    // A name of its own keeps the certificates of two installations apart in one trust store.
    X509_NAME* name = X509_get_subject_name(certificate);
    AddToName(name, "O", "scenario-service " + secrets::NewToken().substr(0, 16));
    AddToName(name, "CN", "localhost");
    AddExtension(certificate, NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1");
    AddExtension(certificate, NID_ext_key_usage, "serverAuth");
    // Whoever trusts it must not thereby trust its key to vouch for other hosts.
    AddExtension(certificate, NID_basic_constraints, "critical,CA:FALSE");

    RequireOfSsl(X509_set_version(certificate, X509_VERSION_3));
    RequireOfSsl(ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1));
    // Subject and issuer are the same, as the certificate is self-signed. The name is copied, so
    // its entries have to be added before.
    RequireOfSsl(X509_set_issuer_name(certificate, name));
    // Begins a day early, so that a clock that is somewhat behind accepts it too.
    RequireOfSsl(X509_time_adj_ex(X509_getm_notBefore(certificate), -1, 0, nullptr));
    RequireOfSsl(X509_time_adj_ex(X509_getm_notAfter(certificate), validDays, 0, nullptr));
    RequireOfSsl(X509_set_pubkey(certificate, key));
    // Has to stay last, since the signature covers the fields set above. It returns the
    // signature's length, and zero on failure.
    RequireOfSsl(X509_sign(certificate, key, EVP_sha256()));
}

void WritePem(const std::filesystem::path& path, const auto& print)
{
    // Printing goes to memory first, so a failure there leaves no half-written file. The text
    // belongs to this handle and is written before it is freed.
    const Handle<BIO, BIO_free> memory(BIO_new(BIO_s_mem()));
    RequireOfSsl(memory && print(memory.get()));
    char* text = nullptr;
    const long length = BIO_get_mem_data(memory.get(), &text);
    WriteWholeFile(path, std::string_view(text, length));
}

} // namespace

Certificate Certificate::In(const std::filesystem::path& folder)
{
    const Certificate files{.chain = folder / "certificate.pem", .key = folder / "key.pem"};
    // A key without a certificate does not count as a pair.
    if (std::filesystem::exists(files.chain))
        return files;

    const Handle<EVP_PKEY, EVP_PKEY_free> key(EVP_EC_gen("P-256"));
    const Handle<X509, X509_free> certificate(X509_new());
    RequireOfSsl(key && certificate);
    Fill(certificate.get(), key.get());

    // The certificate comes last: its presence says that the pair is complete.
    WritePem(files.key,
             [&](BIO* out) { return PEM_write_bio_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr); });
    WritePem(files.chain, [&](BIO* out) { return PEM_write_bio_X509(out, certificate.get()); });
    return files;
}

} // namespace ostrel::service
