/*
 * Turns an aimed shot and its outcome into JSON objects and back, with the result stored as a
 * word. Writers and readers must use the same keys, since at() throws on a missing one.
 */
#include "tools/level_solver/Shot.h"

namespace sg {

// The library falls back to the first pair when it finds no match, so the order of the pairs
// matters.
NLOHMANN_JSON_SERIALIZE_ENUM(ShotResult, {{ShotResult::Won, "won"},
                                          {ShotResult::Lost, "lost"},
                                          {ShotResult::Going, "going"},
                                          {ShotResult::Stuck, "stuck"}})

nlohmann::json toJson(const Shot& shot) { return {{"angle", shot.angle}, {"pull", shot.pull}}; }

// The braces fill the fields in declaration order, angle before pull.
Shot shotFromJson(const nlohmann::json& json) { return {json.at("angle").get<float>(), json.at("pull").get<float>()}; }

nlohmann::json toJson(const ShotOutcome& o) {
  return {{"result", o.result},
          {"stars", o.stars},
          {"bottlesBefore", o.bottlesBefore},
          {"bottlesLeft", o.bottlesLeft},
          {"disturbance", o.disturbance},
          {"pull", o.pull},
          {"angle", o.angle},
          {"endFrame", o.endFrame}};
}

ShotOutcome outcomeFromJson(const nlohmann::json& json) {
  ShotOutcome o;
  // Goes through the enum table above.
  o.result = json.at("result").get<ShotResult>();
  o.stars = json.at("stars").get<int>();
  o.bottlesBefore = json.at("bottlesBefore").get<int>();
  o.bottlesLeft = json.at("bottlesLeft").get<int>();
  o.disturbance = json.at("disturbance").get<float>();
  o.pull = json.at("pull").get<float>();
  o.angle = json.at("angle").get<float>();
  o.endFrame = json.at("endFrame").get<long>();
  return o;
}

}  // namespace sg
