#pragma once

#include "platform/frames/Routine.h"
#include "platform/http/HttpRequest.h"

#include <chrono>

/// The HTTPS client. It belongs to the main thread, and loads neither the network nor TLS before its first request.
namespace ostrel::Http {

/// Always ends: a request that stalls, drags on or brings too much is broken off. Addresses that are not HTTPS are
/// refused, and so is a redirect to any other host than the one asked. Stopping the routine aborts the request.
RoutineOf<HttpReply> Send(HttpRequest request);

/// Trusts the certificates of a PEM file besides those of the system. Until this is called the setting "CA_FILE" names
/// the file; empty is none.
void SetCaFile(const QString& pemPath);

/// How long a request may go without sending or receiving anything; at first 30 seconds.
void SetStallTimeout(std::chrono::milliseconds timeout);
/// How long a request may take in all; at first 60 seconds.
void SetDeadline(std::chrono::milliseconds longest);

} // namespace ostrel::Http
