// SPDX-License-Identifier: GPL-3.0-or-later
// Picks the position out of a geo URI or a web map's address; no network, no redirects, the text alone.
#include "category/position_address.h"

#include <vector>

namespace {

// Finds a latitude and longitude in a geo URI or a map address. positionInAddress trims the
// blanks, then picks a reader by scheme and host; the readers cut the text into views with split
// and parameter. Their results come from pairOf, which checks how the numbers are written and
// copies them into strings. Ranges are left to the caller: "95,200" passes here and is refused by
// addressCoordinates.
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string lowered(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = lower(c);
  return out;
}

// The prefix has to be given in lower case, since only the text is lowered before comparing.
bool startsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && lowered(text.substr(0, prefix.size())) == prefix;
}

// As the addresses write their numbers: an optional "-", digits, optionally "." and digits.
bool isSignedDecimal(std::string_view text) {
  if (text.starts_with('-')) text.remove_prefix(1);
  // Requiring a digit at both ends rules out "", "-", ".5" and "5."; the loop then has only second
  // points and foreign characters to catch. A minus does not count towards the length.
  if (text.empty() || text.size() > kMaxNumberLength || !isDigit(text.front()) || !isDigit(text.back())) {
    return false;
  }
  bool point = false;
  for (const char c : text) {
    if (c == '.' && !point) {
      point = true;
    } else if (!isDigit(c)) {
      return false;
    }
  }
  return true;
}

// Gives at least one part, an empty one for an empty text, so callers may use front() unchecked.
// The parts are views and last only as long as the text behind them.
std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  while (true) {
    const auto at = text.find(separator);
    parts.push_back(text.substr(0, at));
    if (at == std::string_view::npos) return parts;
    text.remove_prefix(at + 1);
  }
}

std::optional<AddressPosition> pairOf(std::string_view latitude, std::string_view longitude) {
  if (!isSignedDecimal(latitude) || !isSignedDecimal(longitude)) return std::nullopt;
  return AddressPosition{std::string(latitude), std::string(longitude)};
}

// "52.52,13.40", the comma also written "%2C" as a form sends it.
std::optional<AddressPosition> commaPairOf(std::string_view text) {
  std::string plain;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (startsWithNoCase(text.substr(at), "%2c")) {
      plain += ',';
      // The loop's own step passes the third character of "%2C".
      at += 2;
    } else {
      plain += text[at];
    }
  }
  const auto parts = split(plain, ',');
  if (parts.size() != 2) return std::nullopt;
  // The parts point into the local `plain`; pairOf copies them before it goes.
  return pairOf(parts[0], parts[1]);
}

// The value of `name` among "a=1&b=2"; nothing where it is missing.
std::optional<std::string_view> parameter(std::string_view parameters, std::string_view name) {
  for (const std::string_view part : split(parameters, '&')) {
    // The "=" must follow directly, so "q" does not match "query=1". The first match wins, and
    // "q=" gives an empty value, not a missing one.
    if (part.size() > name.size() && part.substr(0, name.size()) == name && part[name.size()] == '=') {
      return part.substr(name.size() + 1);
    }
  }
  return std::nullopt;
}

// RFC 5870: "geo:" latitude "," longitude ["," altitude] {";" parameter}, WGS 84 unless "crs=" says
// otherwise. A query after "?" (as some phones add) is left aside.
std::optional<AddressPosition> geoPosition(std::string_view rest) {
  rest = rest.substr(0, rest.find('?'));
  const auto parts = split(rest, ';');
  const auto numbers = split(parts.front(), ',');
  if (numbers.size() != 2 && numbers.size() != 3) return std::nullopt;
  // An altitude must be a proper number, but is then dropped.
  if (numbers.size() == 3 && !isSignedDecimal(numbers[2])) return std::nullopt;
  for (std::size_t k = 1; k < parts.size(); ++k) {
    const std::string part = lowered(parts[k]);
    // Coordinates in another reference system would name a different place, so the whole URI is
    // refused; other parameters are ignored.
    if (part.starts_with("crs=") && part != "crs=wgs84") return std::nullopt;
  }
  return pairOf(numbers[0], numbers[1]);
}

// Parts the address lacks stay empty. The views point into the text given to webAddressOf and must
// not outlive it; the host is a copy because it is lowered.
struct WebAddress {
  std::string host;  // lower case, without user and port
  std::string_view path;
  std::string_view query;
  std::string_view fragment;
};

std::optional<WebAddress> webAddressOf(std::string_view text) {
  for (const std::string_view scheme : {"https://", "http://"}) {
    if (!startsWithNoCase(text, scheme)) continue;
    text.remove_prefix(scheme.size());
    WebAddress address;
    const auto hash = text.find('#');
    if (hash != std::string_view::npos) address.fragment = text.substr(hash + 1);
    text = text.substr(0, hash);
    const auto question = text.find('?');
    if (question != std::string_view::npos) address.query = text.substr(question + 1);
    text = text.substr(0, question);
    const auto slash = text.find('/');
    if (slash != std::string_view::npos) address.path = text.substr(slash);
    std::string_view host = text.substr(0, slash);
    if (const auto at = host.rfind('@'); at != std::string_view::npos) host.remove_prefix(at + 1);
    address.host = lowered(host.substr(0, host.find(':')));
    return address;
  }
  return std::nullopt;
}

bool isOpenStreetMap(const std::string& host) {
  // The leading dot admits subdomains but not a longer name that merely ends the same way.
  return host == "openstreetmap.org" || host.ends_with(".openstreetmap.org");
}

std::optional<AddressPosition> openStreetMapPosition(const WebAddress& address) {
  const auto latitude = parameter(address.query, "mlat");
  const auto longitude = parameter(address.query, "mlon");
  // Once either marker parameter is present it decides alone: half a pair gives nothing instead of
  // falling back to the map's centre.
  if (latitude || longitude) return latitude && longitude ? pairOf(*latitude, *longitude) : std::nullopt;
  const auto map = parameter(address.fragment, "map");
  if (!map) return std::nullopt;
  const auto parts = split(*map, '/');
  if (parts.size() != 3) return std::nullopt;
  // "map=15/52.5/13.4" holds the zoom first, which is skipped unchecked.
  return pairOf(parts[1], parts[2]);
}

// google.com, www.google.de, maps.google.co.uk: the maps under /maps, or anywhere on maps.google.
bool isGoogleMaps(const WebAddress& address) {
  std::string_view host = address.host;
  const bool mapsHost = host.starts_with("maps.");
  if (mapsHost) {
    host.remove_prefix(5);
  } else if (host.starts_with("www.")) {
    host.remove_prefix(4);
  }
  if (!host.starts_with("google.") || host.size() == 7) return false;
  // Comparing with "/maps" and "/maps/" separately keeps out paths such as "/mapsabc".
  return mapsHost || address.path == "/maps" || address.path.starts_with("/maps/");
}

std::optional<AddressPosition> googleMapsPosition(const WebAddress& address) {
  // A search for a name has no pin of numbers; the map's centre is all there is then.
  for (const std::string_view name : {"q", "query"}) {
    const auto pin = parameter(address.query, name);
    if (const auto position = pin ? commaPairOf(*pin) : std::nullopt) return position;
  }
  for (const std::string_view segment : split(address.path, '/')) {
    if (!segment.starts_with('@')) continue;
    const auto parts = split(segment.substr(1), ',');
    if (parts.size() < 2) return std::nullopt;
    // Only the first segment starting with "@" counts. "@52.5,13.4,17z" gives 52.5 and 13.4;
    // whatever follows the second number is ignored.
    return pairOf(parts[0], parts[1]);
  }
  return std::nullopt;
}

}  // namespace

std::optional<AddressPosition> positionInAddress(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  if (startsWithNoCase(text, "geo:")) return geoPosition(text.substr(4));
  const auto address = webAddressOf(text);
  if (!address) return std::nullopt;
  if (isOpenStreetMap(address->host)) return openStreetMapPosition(*address);
  if (isGoogleMaps(*address)) return googleMapsPosition(*address);
  return std::nullopt;
}
