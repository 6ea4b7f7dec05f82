/*
 * Holds the table of jobs on offer, tests a creature against a job's one ability, and finds a
 * job's label in the same table.
 */
#pragma once

#include <array>
#include <string_view>

#include "core/vazud_record.h"

namespace radidode {

/// A job on offer, and the one ability that it asks for.
struct Vacancy {
  Job job;
  std::string_view label;
  Ability ability;
  std::string_view refusal;

  bool suits(const VazudRecord& creature) const {
    // `ability.points` is a pointer to member, so one test reads whichever ability the vacancy
    // names. A factor of exactly 0.5 is refused.
    return ability_factor(creature.*ability.points) > 0.5;
  }
};

inline constexpr std::array<Vacancy, 4> kVacancies{{
    {Job::mail_courier, "Mail Courier", kFly, "You need wings for this job!"},
    {Job::truck_loader, "Truck Loader", kPower, "You need more strength for this job!"},
    {Job::sailor, "Sailor", kSwim, "You need more agility for this job!"},
    {Job::thief, "Thief", kRun, "You need more speed for this job!"},
}};

constexpr std::string_view job_label(Job job) {
  for (const Vacancy& vacancy : kVacancies) {
    if (vacancy.job == job) return vacancy.label;
  }
  return job == Job::none ? "No Job" : "Unknown";
}

}  // namespace radidode
