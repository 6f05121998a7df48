# Adds to the MSI that wixl made what wixl (0.101) cannot write, with
# msibuild (msitools) in place (cmake -P, after wixl in the custom command
# that makes the MSI; scripts/windows-test.sh finishes its older MSI so too):
#
#   cmake -DMSIBUILD=/usr/bin/msibuild -DMSI=lccalc.msi -P msi_finish.cmake
#
# - The feature CliOnPath's PATH entry: the Environment table, a row for
#   each of its two components (lccalc.wxs), and the actions that write and
#   remove the rows, which wixl leaves out of InstallExecuteSequence when
#   no table of its needs them. The Name's prefix "=" sets the variable on
#   install and "-" takes it away on removal, "*" makes it the machine's
#   variable (without it, the user's); "[~];" before the value appends it
#   to what the variable holds, and "=" and "-" then act on that part alone
#   (https://learn.microsoft.com/en-us/windows/win32/msi/environment-table).
#   The sequence numbers are the suggested ones, RemoveEnvironmentStrings
#   3300 and WriteEnvironmentStrings 5200
#   (https://learn.microsoft.com/en-us/windows/win32/msi/suggested-installexecutesequence).
# - The components' conditions: the machine's PATH where the install is for
#   every user, the user's where it is for this user alone. Windows resets
#   ALLUSERS=2 to 1 for every user or to "" for this user alone
#   (https://learn.microsoft.com/windows/win32/msi/allusers); Wine keeps
#   the 2 and installs for every user where ALLUSERS is 1 or 2, and for
#   this user alone otherwise (say ALLUSERS="" on the command line).
# - The installed-apps entry's InstallLocation: ARPINSTALLLOCATION set to
#   the install folder, once CostFinalize has resolved the folders and
#   after MigrateFeatureStates (1200), by a custom action of type 51, which
#   sets a property
#   (https://learn.microsoft.com/en-us/windows/win32/msi/arpinstalllocation).
#   wixl writes such an action as deferred (type 2099) and at the
#   sequence's end whatever its After says.
# - HKMU registry values: wixl writes their Root as 4, which is no root at
#   all; -1 is the one that follows the install's kind, HKCU for this user
#   alone and HKLM for every user
#   (https://learn.microsoft.com/en-us/windows/win32/msi/registry-table).
# One msibuild a query: the path's value holds a ";", which must not split
# a list of them.
function(query sql)
  execute_process(COMMAND ${MSIBUILD} ${MSI} -q "${sql}" RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "msibuild ${MSI}: '${sql}' failed (${status})")
  endif()
endfunction()

query("UPDATE `Registry` SET `Root` = -1 WHERE `Root` = 4")
set(for_every_user "ALLUSERS=1 OR ALLUSERS=2")
query("UPDATE `Component` SET `Condition` = '${for_every_user}' WHERE `Component` = 'MachinePath'")
query("UPDATE `Component` SET `Condition` = 'NOT (${for_every_user})' WHERE `Component` = 'UserPath'")
query("CREATE TABLE `Environment` (`Environment` CHAR(72) NOT NULL, `Name` CHAR(255) NOT NULL LOCALIZABLE, \
`Value` CHAR(255) LOCALIZABLE, `Component_` CHAR(72) NOT NULL PRIMARY KEY `Environment`)")
foreach(row IN ITEMS "'MachinePath', '=-*Path'" "'UserPath', '=-Path'")
  string(REGEX MATCH "^'[A-Za-z]+'" component "${row}")
  query("INSERT INTO `Environment` (`Environment`, `Name`, `Value`, `Component_`) \
VALUES (${row}, '[~];[INSTALLDIR]', ${component})")
endforeach()
query("INSERT INTO `CustomAction` (`Action`, `Type`, `Source`, `Target`) \
VALUES ('SetInstallLocation', 51, 'ARPINSTALLLOCATION', '[INSTALLDIR]')")
query("INSERT INTO `InstallExecuteSequence` (`Action`, `Sequence`) VALUES ('SetInstallLocation', 1201)")
query("INSERT INTO `InstallExecuteSequence` (`Action`, `Sequence`) VALUES ('RemoveEnvironmentStrings', 3300)")
query("INSERT INTO `InstallExecuteSequence` (`Action`, `Sequence`) VALUES ('WriteEnvironmentStrings', 5200)")
