/*
 * Defines the shared logger pointer, null until set-up assigns a logger.
 */
#include "learning/study_logger.h"

StudyLogger* study_logger = nullptr;
