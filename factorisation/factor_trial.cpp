/*
 * Runs the shared factor driver with trial division as its factoriser.
 */
#include "factorisers.h"
#include "platform.h"

int program_main(int, char**) {
  return run_factor_driver(trial_factors);
}
