-- One DRG claim without secondary diagnosis or procedure; its weight NULL.
INSERT INTO MEDICARE.tbMedCf5DrgClaim VALUES ('123456', 1, 'CN1', 'j18.9', NULL, 'pneumonia');
