# Read by cpack before it packs (CPACK_PROJECT_CONFIG_FILE). Unless the
# environment sets SOURCE_DATE_EPOCH, sets it for this cpack run to the time of
# the source's last commit, or to the release date (noon UTC) where the source
# has no git history; cpack gives every file in the package that time, so two
# runs on one build make the same bytes.
if("$ENV{SOURCE_DATE_EPOCH}" STREQUAL "")
  set(velmara_epoch "${CPACK_VELMARA_RELEASE_EPOCH}")
  find_program(VELMARA_GIT git)
  if(VELMARA_GIT)
    execute_process(
      COMMAND "${VELMARA_GIT}" -C "${CPACK_VELMARA_SOURCE_DIR}" log -1 --format=%ct
      RESULT_VARIABLE status
      OUTPUT_VARIABLE commit_time
      OUTPUT_STRIP_TRAILING_WHITESPACE
      ERROR_QUIET)
    if(status EQUAL 0 AND commit_time MATCHES "^[0-9]+$")
      set(velmara_epoch "${commit_time}")
    endif()
  endif()
  set(ENV{SOURCE_DATE_EPOCH} "${velmara_epoch}")
endif()
