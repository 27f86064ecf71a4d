#include "game/live/ProfilePicture.h"

#include <cctype>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/render/ImageDecoder.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace game::live {
namespace {

// A social-network id is a number; anything else (a "g" platform id, a name, a path) is not one.
constexpr size_t kMaxIdLength = 32;
// Profile pictures are small; a larger answer is refused while it downloads.
constexpr size_t kMaxPictureBytes = 2u * 1024u * 1024u;
constexpr const char* kPicturePath = "/picture?type=large";

bool IsSocialId(const std::string& userId) {
  if (userId.empty() || userId.size() > kMaxIdLength) return false;
  for (char c : userId)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

// The host is followed by the id and the path, so a query, a fragment or a blank in it would swallow
// them; plain http only to this machine, as for the game service.
std::string Host() {
  const char* setting = std::getenv(ProfilePicture::kHostSetting);
  std::string host = setting ? setting : "";
  for (char c : host) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '?' || c == '#' || std::isspace(byte) || std::iscntrl(byte)) return {};
  }
  if (host.empty() || !engine::net::WebRequest::IsAllowedAddress(host)) return {};
  while (!host.empty() && host.back() == '/') host.pop_back();
  return host;
}

}  // namespace

std::string ProfilePicture::PictureAddress(const std::string& userId) {
  if (!IsSocialId(userId)) return {};
  const std::string host = Host();
  if (host.empty()) return {};
  return host + "/" + userId + kPicturePath;
}

engine::Routine ProfilePicture::Load(std::string userId, engine::ObjectRef<engine::ui::Image> target) {
  if (!IsSocialId(userId)) {
    // The id came from the service: it never goes into an address unless it is a plain number.
    engine::Log::Info("ProfilePicture: not a social-network id; no picture is loaded");
    co_return;
  }
  const std::string address = PictureAddress(userId);
  if (address.empty()) {
    engine::Log::Info(std::string("ProfilePicture: no usable picture host (") + kHostSetting +
                      "); no picture is loaded");
    co_return;
  }
  engine::net::WebOptions options;
  options.maxBodyBytes = kMaxPictureBytes;
  engine::net::WebRequest request = engine::net::WebRequest::Get(address, options);
  const engine::net::WebResponse& answer = co_await request;
  if (answer.transportError) {
    engine::Log::Info("ProfilePicture: " + answer.error);
    co_return;
  }
  if (answer.status < 200 || answer.status > 299) {
    engine::Log::Info("ProfilePicture: HTTP " + std::to_string(answer.status));
    co_return;
  }
  std::string error;
  std::shared_ptr<const engine::PixelImage> picture = engine::ImageDecoder::Decode(answer.body, &error);
  if (!picture) {
    engine::Log::Info("ProfilePicture: " + error);
    co_return;
  }
  engine::ui::Image* image = target.Get();
  if (!image) co_return;  // the cell went away while the picture came
  image->sprite = engine::Sprite::FromPicture(std::move(picture), "avatar " + userId);
}

}  // namespace game::live
