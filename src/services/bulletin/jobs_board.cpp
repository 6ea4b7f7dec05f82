/*
 * Fills a vacancy: a job is picked, then an applicant, who is tested and hired. The chosen vacancy
 * is kept in job_type between the pages, and a refusal appears as the question of the applicant
 * page until it runs out.
 */
#include "services/bulletin/jobs_board.h"

#include "creatures/deze.h"

namespace radidode {

void JobsBoard::run(Panel& panel) {
  switch (menu) {
    case Page::greeting:
      if (panel.greet("What can I help you with?", "Jobs")) panel.turn(menu, Page::vacancies);
      return;
    case Page::vacancies:
      return list_vacancies(panel);
    case Page::applicants:
      return list_applicants(panel);
  }
}

void JobsBoard::list_vacancies(Panel& panel) {
  panel.pin_poster({1.75, 1.5}, 0.78);
  panel.say("I've listed the available jobs.");

  Cell cell;
  for (const Vacancy& vacancy : kVacancies) {
    if (panel.button(cell, vacancy.label)) {
      job_type = vacancy;
      // Refilled at each choice of a job, so that hires made since the last visit show up.
      picker_.bulletin_vazud_data(panel.game.world);
      panel.turn(menu, Page::applicants);
    }
    ++cell.column;
  }
  if (panel.button(kBackCell, "Back")) panel.turn(menu, Page::greeting);
}

void JobsBoard::list_applicants(Panel& panel) {
  const std::string_view question = error_message.in_place_of("Who would you like to hire?");
  if (const VazudRecord* applicant = picker_.run(panel, question, job_type.job)) {
    interview(panel, *applicant);
  }
  if (panel.button(kBackCell, "Back", Delay::none)) menu = Page::vacancies;
}

void JobsBoard::interview(Panel& panel, const VazudRecord& applicant) {
  constexpr int kRefusalFrames = 60;
  if (!job_type.suits(applicant)) return error_message.raise(job_type.refusal, kRefusalFrames);

  // The applicant is a copy from the picker's list, so the job has to be given to the creature in
  // the world that has the same number. If none has it, nobody is hired and the page still turns.
  for (Deze& creature : panel.game.world.all<Deze>()) {
    if (creature.vnumber == applicant.vnumber) creature.job = job_type.job;
  }
  panel.turn(menu, Page::vacancies);
}

}  // namespace radidode
