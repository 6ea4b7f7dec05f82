#pragma once

#include "services/bulletin/board.h"
#include "services/bulletin/creature_picker.h"
#include "services/bulletin/vacancies.h"

namespace radidode {

/// The job agent's office: a job is chosen, and then a creature for it.
class JobsBoard : public Board {
 private:
  enum class Page { greeting, vacancies, applicants };

  std::string_view title() const override { return "Jobs"; }
  void run(Panel& panel) override;

  void list_vacancies(Panel& panel);
  void list_applicants(Panel& panel);
  void interview(Panel& panel, const VazudRecord& applicant);

  Page menu = Page::greeting;
  Vacancy job_type = kVacancies.front();
  Notice error_message;
  CreaturePicker picker_;
};

}  // namespace radidode
