# CPack: `cpack -G DEB` in a build folder makes the Debian package of what
# `cmake --install` installs, with the library dependencies that
# dpkg-shlibdeps finds in the programs.

# velmara_epoch_of_date(<out> YYYY-MM-DD): seconds from 1970-01-01 to noon
# UTC of that day, the time of day the Debian changelog gives the release.
function(velmara_epoch_of_date out iso)
  if(NOT iso MATCHES "^([0-9]+)-([0-9]+)-([0-9]+)$")
    message(FATAL_ERROR "not a YYYY-MM-DD date: ${iso}")
  endif()
  math(EXPR year "${CMAKE_MATCH_1}")
  math(EXPR month "${CMAKE_MATCH_2}")
  math(EXPR day "${CMAKE_MATCH_3}")
  # Days from the civil date in a calendar whose years start on 1 March, so
  # that the leap day ends a year (valid from the year 0 on).
  if(month LESS_EQUAL 2)
    math(EXPR year "${year} - 1")
    math(EXPR month "${month} + 9")
  else()
    math(EXPR month "${month} - 3")
  endif()
  math(EXPR era "${year} / 400")
  math(EXPR year_of_era "${year} - ${era} * 400")
  math(EXPR day_of_year "(153 * ${month} + 2) / 5 + ${day} - 1")
  math(EXPR day_of_era
    "${year_of_era} * 365 + ${year_of_era} / 4 - ${year_of_era} / 100 + ${day_of_year}")
  math(EXPR days "${era} * 146097 + ${day_of_era} - 719468")
  math(EXPR seconds "${days} * 86400 + 12 * 3600")
  set(${out} "${seconds}" PARENT_SCOPE)
endfunction()

set(CPACK_PACKAGE_NAME "${VELMARA_PROGRAM}")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "${VELMARA_VENDOR}")
set(CPACK_PACKAGE_CONTACT "${VELMARA_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "transfer passwords of the game Velmara")
set(CPACK_PACKAGE_DESCRIPTION
    "Velmara is a two-part handheld role-playing game. A transfer password\n"
    "written down at the end of the first game carries the party into the\n"
    "sequel. This package makes such passwords (Bronze, Silver or Gold) from\n"
    "a battery save of the first game, a password data file or password text,\n"
    "after the levels, statistics, inventories, Djinn, coins and side quests\n"
    "have been edited, and reads them back.\n"
    "\n"
    "It holds the desktop program velmara-password-generator and the\n"
    "command-line program velmara-pw.")
string(REPLACE ";" "" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_DIRECTORY "${PROJECT_BINARY_DIR}/package")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${VELMARA_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${VELMARA_PROJECT_PAGE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
if(VELMARA_BUILD_UI)
  # Qt loads its window-system plugins at run time, out of dpkg-shlibdeps' sight:
  # X11's come with qt6-qpa-plugins; a Wayland session runs the program
  # natively with qt6-wayland and through XWayland without it. The Chinese
  # captions need a font with Chinese characters, which fontconfig finds in
  # either package; without one they show as empty boxes.
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-wqy-microhei | fonts-noto-cjk")
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
endif()

# Reproducible packages: cpack takes every file time in the package (the data
# and control tarballs, the ar members) from SOURCE_DATE_EPOCH, which
# SourceDateEpoch.cmake sets at cpack time when the environment does not: the
# last commit's time, or the release date where there is no git history.
# Member order is cpack's sorted one; the gzipped manual pages and changelog
# carry no time (gzip -n).
velmara_epoch_of_date(CPACK_VELMARA_RELEASE_EPOCH "${VELMARA_RELEASE_DATE}")
set(CPACK_VELMARA_SOURCE_DIR "${PROJECT_SOURCE_DIR}")
set(CPACK_PROJECT_CONFIG_FILE "${CMAKE_CURRENT_LIST_DIR}/SourceDateEpoch.cmake")

include(CPack)
